/*
 * Puts an interface element back to its rest pose and starts move, scale or spin tweens on it,
 * either on enable or when the result window announces its choice. The rest pose is recorded
 * first, ResetTo then kills running tweens and restores it, and Animate starts from the pose it
 * finds. That order matters, because scale targets are computed from the current scale. Delays and
 * two-way returns run as coroutines.
 */
#include "game/ui/tween_anim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/ui/result_ui.h"

namespace {

constexpr int kForever = -1;

// An exact test of all three parts: (0, 0, 0) counts as unset, while (0, 0, 1) does not and still
// moves the element to anchored position (0, 0).
bool IsZero(glm::vec3 v) { return v == glm::vec3(0.0f); }

}  // namespace

// ---------------------------------------------------------------- shared motion

engine::RectTransform* TweenMotion::Rect() {
  if (!_rectTransform) _rectTransform = gameObject()->rectTransform();
  return _rectTransform.get();
}

void TweenMotion::TakeRestPose() {
  if (!_first) return;
  _first = false;
  if (engine::RectTransform* rt = Rect()) OriginalPos = glm::vec3(rt->anchoredPosition, 0.0f);
  OriginalScale = transform()->localScale();
}

// Killing comes first, since a tween still running would write over the pose set here.
void TweenMotion::ResetTo(glm::vec3 scale) {
  engine::Tweens::Kill(transform());
  if (engine::RectTransform* rt = Rect()) rt->anchoredPosition = glm::vec2(OriginalPos);
  transform()->localScale(scale);
}

void TweenMotion::Animate(Motion motion) {
  engine::RectTransform* rt = Rect();
  const bool move = rt && !IsZero(_dirMovement);
  const bool scale = _scaleMultiplier != 1.0f;
  if (motion == Motion::TwoWay) {
    if (move) StartCoroutine(MoveThereAndBack());
    if (scale) StartCoroutine(ScaleThereAndBack());
    return;
  }
  const int loops = motion == Motion::Loop ? kForever : 1;
  if (move) {
    engine::Tween tween = engine::Tweens::AnchorPos(rt, glm::vec2(_dirMovement), _moveDuration);
    _moveEase.ApplyTo(tween);
    tween.SetLoops(loops, _loopType);
  }
  // The target is a multiple of the current scale, so 2 with a multiplier of 1.5 goes to 3; the
  // move's target above is absolute.
  if (scale) {
    engine::Tween tween =
        engine::Tweens::Scale(transform(), transform()->localScale() * _scaleMultiplier, _scaleDuration);
    _scaleEase.ApplyTo(tween);
    tween.SetLoops(loops, _loopType);
  }
}

engine::Routine TweenMotion::MoveThereAndBack() {
  engine::RectTransform* rt = Rect();
  const glm::vec2 from = rt->anchoredPosition;
  engine::Tween there = engine::Tweens::AnchorPos(rt, glm::vec2(_dirMovement), _moveDuration);
  _moveEase.ApplyTo(there);
  co_await engine::WaitForSeconds{_moveDuration};
  if (engine::RectTransform* still = Rect()) {
    engine::Tween back = engine::Tweens::AnchorPos(still, from, _moveDuration);
    _moveEase.ApplyTo(back);
  }
}

engine::Routine TweenMotion::ScaleThereAndBack() {
  engine::Tween there =
      engine::Tweens::Scale(transform(), transform()->localScale() * _scaleMultiplier, _scaleDuration);
  _scaleEase.ApplyTo(there);
  co_await engine::WaitForSeconds{_scaleDuration};
  // Takes the factor off the scale found after the wait: 1 has grown to 1.5, and 1.5 / 1.5 gives 1
  // again.
  engine::Tween back = engine::Tweens::Scale(transform(), transform()->localScale() / _scaleMultiplier, _scaleDuration);
  _scaleEase.ApplyTo(back);
}

// ---------------------------------------------------------------- TweenAnim

void TweenAnim::OnEnable() { StartCoroutine(Play()); }

engine::Routine TweenAnim::Play() {
  ResetTo(OriginalScale);
  co_await engine::WaitForSeconds{delay};
  switch (_tweenType) {
    case TweenType::MovementOneWay:
      Animate(Motion::OneWay);
      break;
    case TweenType::MovementTwoWay:
      Animate(Motion::TwoWay);
      break;
    case TweenType::MovementLoop:
      Animate(Motion::Loop);
      break;
    case TweenType::RotationLoop: {
      engine::Tween spin = engine::Tweens::LocalRotate(transform(), _rotationVector, _rotationDuration);
      _rotationEase.ApplyTo(spin);
      // With a delay of 2 the spin starts about 4 seconds after enabling: 2 waited above and 2
      // here.
      spin.SetLoops(kForever, _rotationLoopType).SetDelay(delay);
      break;
    }
  }
}

// ---------------------------------------------------------------- TweenAnimAfterMatching

void TweenAnimAfterMatching::OnEnable() {
  // ResetTo below needs the recorded pose. _first is tested here as well because TakeRestPose
  // clears it, and the start scale is to be filled in only once.
  if (_first) {
    TakeRestPose();
    if (IsZero(_startAnimScale)) _startAnimScale = OriginalScale;
  }
  ResetTo(OriginalScale);
  ResultUI::OnFinishedMatching.Add(this, &TweenAnimAfterMatching::AfterMatching);
}

void TweenAnimAfterMatching::OnDisable() {
  ResultUI::OnFinishedMatching.Remove(this, &TweenAnimAfterMatching::AfterMatching);
  engine::Tweens::Kill(transform(), true);
}

void TweenAnimAfterMatching::AfterMatching() {
  if (isActiveAndEnabled()) StartCoroutine(Play());
}

// Waits before resetting, so the element stays at rest until the delay has passed and then jumps
// to _startAnimScale. Animate multiplies that scale: 0.5 with a multiplier of 2 ends at 1.
engine::Routine TweenAnimAfterMatching::Play() {
  co_await engine::WaitForSeconds{delay};
  ResetTo(_startAnimScale);
  switch (_tweenType) {
    case TweenType::MovementOneWay:
      Animate(Motion::OneWay);
      break;
    case TweenType::MovementTwoWay:
      Animate(Motion::TwoWay);
      break;
    case TweenType::MovementLoop:
      Animate(Motion::Loop);
      break;
  }
}
