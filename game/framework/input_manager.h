#pragma once
// InputManager: the framework's pointer sampler, a module. Every second frame it publishes how
// far and in which direction the pointer moved over the last two frames:
//   frame A: stores the pointer as the previous sample;
//   frame B: delta = |now - previous| / kPixelsPerDelta, inputDirection = unit vector of the
//            move (zero when it did not move), and the previous sample is cleared.
// A pointer exactly at (0, 0) reads as "no previous sample". The published values are statics,
// reset between tests.
#include <glm/vec2.hpp>

#include "game/framework/base_module.h"

namespace QUELM {

class InputManager : public BaseControllers::BaseModule {
 public:
  static constexpr float kPixelsPerDelta = 1000.0f;

  InputManager() : BaseModule("InputManager") {}

  // --- published sample (read-only)
  static float delta() { return delta_; }
  static glm::vec2 inputPosition() { return inputPosition_; }
  static glm::vec2 inputDirection() { return inputDirection_; }

  // --- module operations
  void ModuleUpdate() override;

  // --- state
  glm::vec2 lateInputPosition{0.0f};  // previous sample; (0, 0) when there is none

 private:
  static float delta_;
  static glm::vec2 inputPosition_;
  static glm::vec2 inputDirection_;
  static const bool resetRegistered;
};

}  // namespace QUELM
