#pragma once
// TweenAnim and TweenAnimAfterMatching: a designer's move, scale or spin of an interface element.
//
// TweenAnim plays each time the element is enabled: it puts the element back where and as big as
// it was when created, waits `delay` and then, by _tweenType:
//   MovementOneWay  the anchored position to _dirMovement and/or the scale times _scaleMultiplier
//   MovementTwoWay  there and back again (the way back starts once the way there has had its time)
//   MovementLoop    as one way, repeated forever with _loopType
//   RotationLoop    a spin to _rotationVector (degrees) forever, delayed by `delay` once more
// A zero _dirMovement or a _scaleMultiplier of 1 skips that part. Being disabled does nothing; the
// next enable kills what runs and starts again.
//
// TweenAnimAfterMatching does the same (no rotation) when the result window's money choice is made
// (ResultUI::OnFinishedMatching), starting from _startAnimScale, and only while it is active; it
// takes its rest pose at its first enable and completes its tweens when disabled.
//
// Lifetime: the tweens target the element's own transform and die with it; the routines are the
// component's own. TweenAnimAfterMatching subscribes while enabled.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_types.h"

// The moves both components share.
class TweenMotion : public engine::Behaviour {
 public:
  glm::vec3 _dirMovement{0.0f};  // target anchored position (x, y); zero: no move
  float _moveDuration = 1.0f;
  engine::Easing _moveEase;
  engine::LoopType _loopType = engine::LoopType::Restart;
  glm::vec3 OriginalPos{0.0f};    // anchored position at rest
  glm::vec3 OriginalScale{1.0f};  // local scale at rest
  float _scaleMultiplier = 1.0f;  // 1: no scale
  float _scaleDuration = 1.0f;
  engine::Easing _scaleEase;
  bool _first = true;  // the rest pose has not been taken yet
  float delay = 0.0f;  // seconds before the animation starts
  engine::Ref<engine::RectTransform> _rectTransform;

 protected:
  enum class Motion { OneWay, TwoWay, Loop };
  void TakeRestPose();
  // Kills every tween on the element and puts it at rest (OriginalPos, `scale`).
  void ResetTo(glm::vec3 scale);
  // Starts the move and the scale of a motion from where the element is now.
  void Animate(Motion motion);
  engine::RectTransform* Rect();

 private:
  engine::Routine MoveThereAndBack();
  engine::Routine ScaleThereAndBack();
};

class TweenAnim : public TweenMotion {
 public:
  enum class TweenType { MovementOneWay = 0, MovementTwoWay = 1, MovementLoop = 2, RotationLoop = 3 };

  TweenType _tweenType = TweenType::MovementOneWay;
  float _rotationDuration = 1.0f;
  engine::LoopType _rotationLoopType = engine::LoopType::Restart;
  engine::Easing _rotationEase;
  glm::vec3 _rotationVector{0.0f};  // degrees

  // --- lifecycle
  void Awake() override { TakeRestPose(); }
  void OnEnable() override;

 private:
  engine::Routine Play();
};

class TweenAnimAfterMatching : public TweenMotion {
 public:
  enum class TweenType { MovementOneWay = 0, MovementTwoWay = 1, MovementLoop = 2 };

  TweenType _tweenType = TweenType::MovementOneWay;
  glm::vec3 _startAnimScale{0.0f};  // the scale the animation starts from; zero: OriginalScale

  // Handler of ResultUI::OnFinishedMatching: animates after `delay` when the element is active.
  void AfterMatching();

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Play();
};
