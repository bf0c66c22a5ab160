#pragma once
// VibrationControl: a soft haptic tick for every frame in which its tool moved (while the game is
// playing). The first frame only notes where the tool is; a move counts from a squared distance
// of 1e-10 (a stationary tool stays silent).
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

class VibrationControl : public engine::Behaviour {
 public:
  static constexpr float kLeastSquaredMove = 1e-10f;

  void Update() override;

 private:
  glm::vec3 _prevPos{0.0f};
  glm::vec3 _curPos{0.0f};
};
