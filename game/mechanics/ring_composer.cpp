/*
 * Draws a ring picture cut down to an arc, one row at a time, as a composer registered by name.
 * ComposeRing reads the arc value that IndicatorLogic writes to the material and blanks the texels
 * whose angle lies beyond it. The angles are kept in the composition's state, so a redraw at an
 * unchanged size needs no trigonometry.
 */
#include "game/mechanics/ring_composer.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/texture2d.h"
#include "game/mechanics/indicator_logic.h"

namespace {

constexpr float kTurnDegrees = 360.0f;
constexpr engine::Color32 kNothing{0, 0, 0, 0};

// The clockwise angle from straight up of every texel's centre, in degrees, kept per size.
struct Angles {
  int width = 0, height = 0;
  std::vector<float> degrees;
};

const std::vector<float>& AnglesOf(Angles& angles, int width, int height) {
  // The size starts at 0 x 0, so the first real picture always fills the table.
  if (angles.width == width && angles.height == height) return angles.degrees;
  angles = {width, height, std::vector<float>(static_cast<size_t>(width) * height)};
  const float cx = width * 0.5f, cy = height * 0.5f;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Up is +y (rows from the bottom); clockwise as seen on screen runs from +y towards +x.
      const float degrees = std::atan2(x + 0.5f - cx, y + 0.5f - cy) * 180.0f / std::numbers::pi_v<float>;
      // atan2 returns negative angles for the left half, and adding a turn makes them continue
      // clockwise: in a 2 x 2 picture the upper left texel goes from -45 to 315.
      angles.degrees[static_cast<size_t>(y) * width + x] = degrees < 0.0f ? degrees + kTurnDegrees : degrees;
    }
  return angles.degrees;
}

void ComposeRing(const engine::Material& material, engine::Texture2D& out, engine::Composition& run) {
  auto ring = material.GetTexture2D(engine::Material::kMainTexture);
  if (!ring) {
    out.Fill(kNothing);
    return;
  }
  if (out.width() != ring->width() || out.height() != ring->height())
    out.Reinitialize(ring->width(), ring->height(), engine::TextureFormat::RGBA32);
  const float shown = static_cast<float>(material.GetInt(IndicatorLogic::arc, IndicatorLogic::kFullArc));
  const std::vector<float>& angles = AnglesOf(run.State<Angles>(), ring->width(), ring->height());
  std::vector<engine::Color32> row(static_cast<size_t>(ring->width()));
  for (int y = 0; y < ring->height(); ++y) {
    ring->ReadRow(0, y, row);
    // The strict comparison hides even angle 0 when the value is 0; a value of 90 keeps the upper
    // right quarter.
    for (int x = 0; x < ring->width(); ++x)
      if (!(angles[static_cast<size_t>(y) * ring->width() + x] < shown)) row[x] = kNothing;
    out.WriteRow(0, y, row);
  }
}

}  // namespace

void RegisterRingComposer() { engine::MaterialComposers::Register(RingComposer::kName, ComposeRing); }
