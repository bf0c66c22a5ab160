#include "game/config/number_animation_data.h"

#include <array>
#include <utility>

#include "game/config/config_json.h"

namespace {

constexpr std::array<std::string_view, 3> kLoopTypes{"Restart", "Yoyo", "Incremental"};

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

}  // namespace

std::optional<engine::Ease> NumberAnimationData::EaseNamed(std::string_view name) {
  for (const auto& [easeName, ease] : kEaseNames)
    if (easeName == name) return ease;
  return std::nullopt;
}

bool NumberAnimationData::IsLoopTypeName(std::string_view name) {
  for (auto loopType : kLoopTypes)
    if (loopType == name) return true;
  return false;
}

void to_json(engine::Json& j, const NumberAnimationData& value) {
  j = engine::Json::object();
  j["duration"] = value.duration;
  j["curve"] = value.curve;
  j["delay"] = value.delay;
  j["loop"] = value.loop;
  j["loopType"] = value.loopType;
  j["shouldUseUnscaledDeltaTime"] = value.shouldUseUnscaledDeltaTime;
  j["beginValue"] = value.beginValue;
  j["endValue"] = value.endValue;
}

void from_json(const engine::Json& j, NumberAnimationData& value) {
  config_json::RequireObject(j, "a number animation");
  config_json::Read(j, "duration", value.duration);
  config_json::Read(j, "curve", value.curve);
  config_json::Read(j, "delay", value.delay);
  config_json::Read(j, "loop", value.loop);
  config_json::Read(j, "loopType", value.loopType);
  config_json::Read(j, "shouldUseUnscaledDeltaTime", value.shouldUseUnscaledDeltaTime);
  config_json::Read(j, "beginValue", value.beginValue);
  config_json::Read(j, "endValue", value.endValue);
  if (!NumberAnimationData::IsLoopTypeName(value.loopType))
    throw engine::json_detail::FieldError("loopType", "unknown loopType \"" + value.loopType + "\"");
}
