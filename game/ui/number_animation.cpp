#include "game/ui/number_animation.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "game/config/number_animation_data.h"

namespace {

using engine::Ease;

// Warning: the names are the asset format ("curve" of a number animation, docs/content.md).
constexpr std::array<std::pair<std::string_view, Ease>, 31> kEaseNames{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

Ease EaseByName(const std::string& name) {
  for (const auto& [easeName, ease] : kEaseNames)
    if (easeName == name) return ease;
  engine::Log::Warning("number animation: unknown curve \"" + name + "\", using Linear");
  return Ease::Linear;
}

engine::LoopType LoopTypeByName(const std::string& name) {
  if (name == "Yoyo") return engine::LoopType::Yoyo;
  if (name == "Incremental") return engine::LoopType::Incremental;
  return engine::LoopType::Restart;
}

}  // namespace

engine::Tween NumberAnimation::Play(std::function<void(float)> setter, const engine::Object* handler,
                                    std::function<void()> callback, bool reversed) const {
  const float from = reversed ? endValue : beginValue;
  const float to = reversed ? beginValue : endValue;
  engine::Tween tween = engine::Tween::FromTo(std::move(setter), from, to, duration);
  tween.SetDelay(delay).SetUnscaledTime(shouldUseUnscaledDeltaTime).SetTarget(handler);
  if (curve.empty())
    tween.SetEase(ease);
  else
    tween.SetEase(curve);
  if (loop) tween.SetLoops(-1, loopType);
  if (callback) tween.OnComplete(std::move(callback));
  return tween;
}

void NumberAnimation::SetupData(const NumberAnimation& other) {
  duration = other.duration;
  curve = other.curve;
  ease = other.ease;
  delay = other.delay;
  shouldUseUnscaledDeltaTime = other.shouldUseUnscaledDeltaTime;
  beginValue = other.beginValue;
  endValue = other.endValue;
}

NumberAnimation NumberAnimation::FromData(const NumberAnimationData& data) {
  NumberAnimation animation;
  animation.duration = data.duration;
  animation.ease = EaseByName(data.curve);
  animation.delay = data.delay;
  animation.loop = data.loop;
  animation.loopType = LoopTypeByName(data.loopType);
  animation.shouldUseUnscaledDeltaTime = data.shouldUseUnscaledDeltaTime;
  animation.beginValue = data.beginValue;
  animation.endValue = data.endValue;
  return animation;
}
