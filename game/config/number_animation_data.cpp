#include "game/config/number_animation_data.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kLoopTypes{"Restart", "Yoyo", "Incremental"};

}  // namespace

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
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a number animation must be an object", &j);
  auto read = [&j](const char* key, auto& field) {
    if (auto it = j.find(key); it != j.end()) it->get_to(field);
  };
  read("duration", value.duration);
  read("curve", value.curve);
  read("delay", value.delay);
  read("loop", value.loop);
  read("loopType", value.loopType);
  read("shouldUseUnscaledDeltaTime", value.shouldUseUnscaledDeltaTime);
  read("beginValue", value.beginValue);
  read("endValue", value.endValue);
  if (!NumberAnimationData::IsLoopTypeName(value.loopType))
    throw nlohmann::json::other_error::create(501, "unknown loopType \"" + value.loopType + "\"", &j);
}
