/*
 * Records the local positions of two transforms in Awake and writes them back on each primary
 * press.
 */
#include "game/mechanics/reset_pos.h"

#include "engine/core/input.h"
#include "engine/core/transform.h"

namespace {
constexpr int kPrimaryButton = 0;
}

void ResetPos::Awake() {
  // A reference assigned only after Awake has no recorded position and would be sent to the zero
  // default.
  if (mask) defaultposMask = mask->localPosition();
  if (Trimmer) defaultposTrimmer = Trimmer->localPosition();
}

void ResetPos::Update() {
  if (!engine::Input::GetMouseButtonDown(kPrimaryButton)) return;
  if (engine::Transform* m = mask.get()) m->localPosition(defaultposMask);
  if (engine::Transform* t = Trimmer.get()) t->localPosition(defaultposTrimmer);
}
