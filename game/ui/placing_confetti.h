#pragma once
// PlacingConfetti: puts the result window's two confetti emitters just outside the screen's
// sides near its top, whatever the screen's size, each time the confetti is shown: the left one
// at a fifth of the height from the top, the right one at a seventh, both `offset` world units
// beyond the edge and 5 units deeper than the camera's near plane. Then it restarts their bursts
// (an engine particle system plays by itself only when it first wakes).
//
// Lifetime: the camera and the emitters are weak references; missing ones are skipped.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

class PlacingConfetti : public engine::Behaviour {
 public:
  static constexpr int kLeftFromTop = 5;   // the left emitter at H - H / 5
  static constexpr int kRightFromTop = 7;  // the right one at H - H / 7
  static constexpr float kDeeper = 5.0f;   // world units along forward

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> left, right;
  float offset = 0.5f;  // world units beyond each edge

  // Screen points (pixels) of the two emitters for a screen of width x height, before the offsets.
  static glm::vec2 LeftScreenPoint(int width, int height);
  static glm::vec2 RightScreenPoint(int width, int height);

  void OnEnable() override;
};
