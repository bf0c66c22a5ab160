#include "game/scenes/hint_flicker.h"

#include "game/mechanics/flicker_controller.h"

namespace scenes {
namespace {

constexpr float kFlickerSeconds = 1.2f;
constexpr float kAfterCutSeconds = 1.5f;
constexpr float kIdleSeconds = 4.0f;
// The glow added to the hair at the flicker's height: light enough to read on dark hair, soft
// enough that blonde hair does not turn white.
const engine::Color kGlow{0.24f, 0.20f, 0.12f, 1.0f};

}  // namespace

void ConfigureFlicker(FlickerController& flicker) {
  flicker.flickerSpeed = kFlickerSeconds;
  flicker.delayBetweenFlickerAfterTrimmed = kAfterCutSeconds;
  flicker.delayBetweenDlickerNotTrimming = kIdleSeconds;
  flicker.EmissionColor = kGlow;
  // Up to the full glow half way, back down at the end: the tween's value runs 0 -> 1, the curve
  // turns it into a bump.
  flicker.flickerCurve.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
  flicker.flickerCurve.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
  flicker.flickerCurve.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
}

}  // namespace scenes
