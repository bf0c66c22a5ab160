#pragma once
// The stored description of one number tween: the data half of the NumberAnimation component
// (fields of CommonAnimation first, then NumberAnimation's own). The tween component that plays it
// takes these values over; this record only carries them from the assets.
//
// Warning: field names and order are the asset format (docs/content.md).
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/tween/easing.h"

struct NumberAnimationData {
  // --- CommonAnimation ---
  float duration = 0.1f;
  engine::Easing curve;  // an ease preset by name, or a curve of keys (engine/tween/easing.h)
  float delay = 0.0f;
  bool loop = false;
  std::string loopType = "Restart";  // "Restart", "Yoyo" or "Incremental"
  bool shouldUseUnscaledDeltaTime = false;
  // --- NumberAnimation ---
  float beginValue = 0.0f;
  float endValue = 0.0f;

  // Seconds from start to end: duration + delay.
  float Time() const { return duration + delay; }
  bool operator==(const NumberAnimationData&) const = default;

  static bool IsLoopTypeName(std::string_view name);
};

void to_json(engine::Json& j, const NumberAnimationData& value);
// Throws on an unknown loopType or an easing that is neither a preset name nor a curve.
void from_json(const engine::Json& j, NumberAnimationData& value);
