/*
 * Turns tool movement during play into haptic ticks by comparing positions between frames.
 */
#include "game/effects/vibration_control.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/transform.h"
#include "game/effects/vibration_custom.h"
#include "game/framework/game_manager.h"

void VibrationControl::Update() {
  if (!GameManager::playing) return;
  if (_prevPos == glm::vec3(0.0f)) {
    _prevPos = transform()->position();
    return;
  }
  _curPos = transform()->position();
  // _prevPos stays put here, so tiny steps add up until the tool is about 1e-5 units away.
  if (glm::distance2(_curPos, _prevPos) < kLeastSquaredMove) return;
  VibrationCustom::Vibrate(VibrationCustom::SoftImpact);
  _prevPos = _curPos;
}
