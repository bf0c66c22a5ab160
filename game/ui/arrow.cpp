/*
 * Drives a hint animation from trigger contacts: an enter plays it only while _in is set, and
 * clears _in; any exit sets it again.
 */
#include "game/ui/arrow.h"

#include "engine/core/game_object.h"

void arrow::Start() { _anim = gameObject()->GetComponent<engine::Animator>(); }

void arrow::OnTriggerEnter(engine::Collider& /*other*/) {
  if (!_in) return;
  if (engine::Animator* animator = _anim.get()) {
    animator->SetTrigger(kPlayTrigger);
    animator->SetBool(kInBool, false);
  }
  _in = false;
}

void arrow::OnTriggerExit(engine::Collider& /*other*/) {
  if (engine::Animator* animator = _anim.get()) animator->SetBool(kInBool, true);
  _in = true;
}
