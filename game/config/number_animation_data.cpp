/*
 * Converts a number tween's settings to and from JSON and holds the list of loop names that
 * reading accepts. The two conversions must use the same keys, or a written value would not be
 * found again.
 */
#include "game/config/number_animation_data.h"

#include <array>
#include <utility>

#include "game/config/config_json.h"

namespace {

constexpr std::array<std::string_view, 3> kLoopTypes{"Restart", "Yoyo", "Incremental"};

}  // namespace

bool NumberAnimationData::IsLoopTypeName(std::string_view name) {
  // The match is exact and case-sensitive: "Yoyo" passes, "yoyo" does not.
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
  // Checked after the reads, on the value the field ends up with. When this throws, the other
  // fields have already been overwritten, so the caller should discard the object.
  if (!NumberAnimationData::IsLoopTypeName(value.loopType))
    throw engine::json_detail::FieldError("loopType", "unknown loopType \"" + value.loopType + "\"");
}
