#pragma once
// RandomizeSpeed: gives an animator a random speed parameter when it starts, so copies of one
// animation (a row of bobbing items, say) do not move in step.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/tween/animator.h"

class RandomizeSpeed : public engine::Behaviour {
 public:
  static constexpr float kMinSpeed = 0.1f;
  static constexpr float kMaxSpeed = 0.3f;

  engine::Ref<engine::Animator> _animator;
  std::string _paramentr = "Speed";  // the animator's float parameter

  void Start() override;
};
