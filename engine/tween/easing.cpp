/*
 * Converts easings between their JSON form and the Easing struct, and presets between name and
 * enumerator. One table serves both name directions, so a written preset name can be read back.
 * Checks made here throw through Refuse with the offending value attached. Curves and easings are
 * built apart and assigned only when valid, so a failed read leaves the caller's object as it was.
 */
#include "engine/tween/easing.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Looked up by linear scan, so order is free, but the size is fixed: a new enumerator needs an
// entry here and a size of 32. Without the entry it would be written as "Linear".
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

[[noreturn]] void Refuse(const Json& j, const std::string& why) {
  // Shares a base class with the JSON library's own parse and type errors, so one handler can
  // catch them all.
  throw nlohmann::json::other_error::create(501, why, &j);
}

}  // namespace

std::optional<Ease> EaseByName(std::string_view name) {
  for (const auto& [easeName, ease] : kEaseNames)
    if (easeName == name) return ease;
  return std::nullopt;
}

// data() works as a C string because the views in the table come from null-terminated literals.
const char* EaseName(Ease ease) {
  for (const auto& [easeName, value] : kEaseNames)
    if (value == ease) return easeName.data();
  return "Linear";
}

void to_json(Json& j, const Keyframe& value) {
  j = Json::object();
  j["time"] = value.time;
  j["value"] = value.value;
  j["inTangent"] = value.inTangent;
  j["outTangent"] = value.outTangent;
}

void from_json(const Json& j, Keyframe& value) {
  json_detail::RequireObject(j);
  json_detail::ReadField(j, "time", value.time);
  json_detail::ReadField(j, "value", value.value);
  json_detail::ReadField(j, "inTangent", value.inTangent);
  json_detail::ReadField(j, "outTangent", value.outTangent);
}

void to_json(Json& j, const AnimationCurve& value) {
  j = Json::object();
  j["keys"] = Json::array();
  for (const Keyframe& key : value.keys) j["keys"].push_back(key);
}

void from_json(const Json& j, AnimationCurve& value) {
  json_detail::RequireObject(j);
  AnimationCurve read;
  json_detail::ReadField(j, "keys", read.keys);
  if (read.keys.empty()) Refuse(j, "a curve needs at least one key");
  // Equal times pass, so two keys may share a moment: 0, 0.5, 0.5 is accepted, while 0, 0.5, 0.4
  // is refused and names key 2, counting from 0.
  for (size_t i = 1; i < read.keys.size(); ++i)
    if (read.keys[i].time < read.keys[i - 1].time)
      Refuse(j, "curve key " + std::to_string(i) + " comes before the key ahead of it");
  value = std::move(read);
}

void to_json(Json& j, const Easing& value) {
  if (value.usesCurve())
    j = value.curve;
  else
    j = EaseName(value.ease);
}

void from_json(const Json& j, Easing& value) {
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    const std::optional<Ease> preset = EaseByName(name);
    if (!preset) Refuse(j, "unknown ease \"" + name + "\"");
    value = Easing::Preset(*preset);
    return;
  }
  if (!j.is_object()) Refuse(j, "an ease is a preset name or a curve {\"keys\": [...]}");
  AnimationCurve curve;
  // Refuses a curve without keys, which matters because usesCurve() would take an empty one for a
  // preset and Linear would apply instead.
  from_json(j, curve);
  value = Easing::Curve(std::move(curve));
}

}  // namespace engine
