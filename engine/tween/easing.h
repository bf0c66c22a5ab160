#pragma once
// Easing as content describes it: the name of an ease preset, or a curve of keyframes.
//
//   "OutBack"                                                    a preset (ease.h)
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 3},
//             {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}   a curve
//
// A curve maps the tween's progress onto its keys from first to last and its value is the eased
// progress (tween.h), so a designer can overshoot, settle or hold without a preset for it.
//
// Warning: the preset names and the curve's member names are an asset format (docs/content.md).
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

struct Easing {
  Ease ease = Ease::Linear;
  AnimationCurve curve;  // wins over `ease` when it has keys

  static Easing Preset(Ease preset) { return Easing{preset, {}}; }
  static Easing Curve(AnimationCurve keys) { return Easing{Ease::Linear, std::move(keys)}; }
  bool usesCurve() const { return !curve.empty(); }

  // Puts this easing on a tween or a sequence.
  template <class Self>
  Self& ApplyTo(TweenSettings<Self>& tween) const {
    return usesCurve() ? tween.SetEase(curve) : tween.SetEase(ease);
  }

  bool operator==(const Easing&) const = default;
};

// The preset of a name ("Linear", "OutQuad", ...), or nothing for a name that is not one.
std::optional<Ease> EaseByName(std::string_view name);
const char* EaseName(Ease ease);

// JSON: a preset name or {"keys": [...]}. Reading fails with a message naming what is wrong: an
// unknown name, a curve without keys, keys out of time order or a member of the wrong type.
void to_json(Json& j, const Keyframe& value);
void from_json(const Json& j, Keyframe& value);
void to_json(Json& j, const AnimationCurve& value);
void from_json(const Json& j, AnimationCurve& value);
void to_json(Json& j, const Easing& value);
void from_json(const Json& j, Easing& value);

}  // namespace engine
