/*
 * Samples the pointer in pairs of calls and publishes the movement through statics;
 * lateInputPosition tells which half of the pair a call is.
 */
#include "game/framework/input_manager.h"

#include <glm/geometric.hpp>

#include "engine/base/static_registry.h"
#include "engine/core/input.h"

namespace QUELM {

float InputManager::delta_ = 0.0f;
glm::vec2 InputManager::inputPosition_{0.0f};
glm::vec2 InputManager::inputDirection_{0.0f};
const bool InputManager::resetRegistered = engine::StaticRegistry::Register("QUELM::InputManager", [] {
  delta_ = 0.0f;
  inputPosition_ = glm::vec2(0.0f);
  inputDirection_ = glm::vec2(0.0f);
});

void InputManager::ModuleUpdate() {
  inputPosition_ = engine::Input::mousePosition();
  // First half of a pair: the position is fresh, but delta_ and inputDirection_ keep their earlier
  // values.
  if (lateInputPosition == glm::vec2(0.0f)) {
    lateInputPosition = inputPosition_;
    return;
  }
  const glm::vec2 move = inputPosition_ - lateInputPosition;
  const float length = glm::length(move);
  // Moving from (100, 100) to (400, 500) gives length 500, delta_ 0.5 and direction (0.6, 0.8).
  delta_ = length / kPixelsPerDelta;
  // A pointer that did not move has no direction (normalising zero would give NaN).
  inputDirection_ = length > 0.0f ? move / length : glm::vec2(0.0f);
  lateInputPosition = glm::vec2(0.0f);
}

}  // namespace QUELM
