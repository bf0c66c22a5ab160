#pragma once
// The stored description of one number tween: the data half of the NumberAnimation component
// (fields of CommonAnimation first, then NumberAnimation's own). The tween component that plays it
// takes these values over; this record only carries them from the assets.
//
// Warning: field names and order are the asset format (docs/content.md).
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/tween/ease.h"

struct NumberAnimationData {
  // --- CommonAnimation ---
  float duration = 0.1f;
  std::string curve = "Linear";  // name of the ease the tween uses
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
  // The engine ease a "curve" names; empty for a name that is none.
  static std::optional<engine::Ease> EaseNamed(std::string_view name);
};

void to_json(engine::Json& j, const NumberAnimationData& value);
void from_json(const engine::Json& j, NumberAnimationData& value);  // throws on an unknown loopType
