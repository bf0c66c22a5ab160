/*
 * Samples the object's position once a frame in a coroutine and derives its movement from the
 * previous sample.
 */
#include "game/mechanics/moved_event_controller.h"

#include "engine/core/transform.h"

void MovedEventController::Check() {
  const glm::vec3 position = transform()->position();
  if (prev == glm::vec3(0.0f)) {
    prev = position;
    return;
  }
  next = position;
  movedVector = position - prev;
  // This must follow the subtraction, or movedVector would always be zero.
  prev = next;
  if (movedVector != glm::vec3(0.0f) && !moved)
    moved = true;
  else if (moved)
    moved = false;
}

engine::Routine MovedEventController::EveryFrame() {
  while (true) {
    Check();
    co_await engine::NextFrame{};
  }
}
