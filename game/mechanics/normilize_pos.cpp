/*
 * Starts a fresh move tween every frame towards the pivot's current position, and idles while
 * there is no pivot.
 */
#include "game/mechanics/normilize_pos.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

engine::Routine NormilizePos::Follow() {
  while (true) {
    if (engine::Transform* pivot = pivotPoint.get())
      engine::Tweens::Move(transform(), pivot->position(), engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
}
