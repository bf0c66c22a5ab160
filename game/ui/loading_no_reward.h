#pragma once
// LoadingNoReward: on a button that plays a rewarded ad. While no rewarded ad is loaded the
// button is not clickable and its attention animation is stopped; in the first frame in which an
// ad is ready both come back. Disabling the button lets it go; enabling it again repeats the
// check.
//
// Lifetime: the button and the animation are weak references (the animation is optional).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

class TweenAppendSequence;

class LoadingNoReward : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::Button> _button;
  engine::Ref<TweenAppendSequence> _animator;  // optional

  // --- state
  engine::Ref<engine::RectTransform> _transform;
  bool _once = false;  // waiting for a rewarded ad

  // --- lifecycle
  void Start() override;
  void OnEnable() override { EnableStep(); }
  void Update() override;
  void OnDisable() override;

 private:
  void EnableStep();
  engine::Routine StopAnimatorNextFrame();
};
