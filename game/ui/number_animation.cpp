/*
 * Turns a stored description into a running tween. FromData builds the description from an asset
 * record, SetupData copies its timing and values between components, and Play reads it without
 * changing it, so one description can start several tweens.
 */
#include "game/ui/number_animation.h"

#include <utility>

#include "game/config/number_animation_data.h"

namespace {

// The match is exact and case-sensitive; an unknown or empty name falls back to Restart.
engine::LoopType LoopTypeByName(const std::string& name) {
  if (name == "Yoyo") return engine::LoopType::Yoyo;
  if (name == "Incremental") return engine::LoopType::Incremental;
  return engine::LoopType::Restart;
}

}  // namespace

engine::Tween NumberAnimation::Play(std::function<void(float)> setter, const engine::Object* handler,
                                    std::function<void()> callback, bool reversed) const {
  // Reversing swaps only the ends: a description from 0 to 1 plays from 1 to 0 with the same
  // duration, delay and curve.
  const float from = reversed ? endValue : beginValue;
  const float to = reversed ? beginValue : endValue;
  engine::Tween tween = engine::Tween::FromTo(std::move(setter), from, to, duration);
  tween.SetDelay(delay).SetUnscaledTime(shouldUseUnscaledDeltaTime).SetTarget(handler);
  curve.ApplyTo(tween);
  // A count of -1 repeats without end, so a looping tween does not reach `callback` by itself.
  if (loop) tween.SetLoops(-1, loopType);
  if (callback) tween.OnComplete(std::move(callback));
  return tween;
}

void NumberAnimation::SetupData(const NumberAnimation& other) {
  duration = other.duration;
  curve = other.curve;
  delay = other.delay;
  shouldUseUnscaledDeltaTime = other.shouldUseUnscaledDeltaTime;
  beginValue = other.beginValue;
  endValue = other.endValue;
}

NumberAnimation NumberAnimation::FromData(const NumberAnimationData& data) {
  NumberAnimation animation;
  animation.duration = data.duration;
  animation.curve = data.curve;
  animation.delay = data.delay;
  animation.loop = data.loop;
  animation.loopType = LoopTypeByName(data.loopType);
  animation.shouldUseUnscaledDeltaTime = data.shouldUseUnscaledDeltaTime;
  animation.beginValue = data.beginValue;
  animation.endValue = data.endValue;
  return animation;
}
