/*
 * Renders a shop model to a small transparent icon. RenderIcon turns the model, measures it to
 * place the camera, and draws its polygons flat-shaded into a raster three times the icon's size.
 * The raster is then averaged down, which smooths the edges.
 */
#include "tools/shop_models/icons.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/rasterizer.h"
#include "tools/shop_models/palette.h"

namespace shop_models {

namespace {

constexpr int kSupersample = 3;
constexpr float kYawDegrees = -28.0f;  // the model turned a little to show its side
constexpr float kPitchDegrees = 18.0f;
constexpr float kFieldOfViewDegrees = 24.0f;
constexpr float kFill = 0.86f;  // of the picture the model's widest extent covers
// Compared with normals that are already turned, so the light stays at the viewer's upper left
// whatever the yaw and pitch.
const glm::vec3 kTowardsLight = glm::normalize(glm::vec3(-0.45f, 0.85f, 0.55f));
// The least light a face gets; the rest, up to 1, depends on its angle to the light.
constexpr float kAmbient = 0.5f;

glm::vec3 ColourOf(const std::string& name) {
  for (const PaletteColour& c : Palette())
    if (c.name == name) return c.rgb;
  return glm::vec3(1.0f, 0.0f, 1.0f);  // a colour missing from the palette shows as magenta
}

}  // namespace

std::shared_ptr<engine::Texture2D> RenderIcon(const Model& model, int size) {
  const int big = size * kSupersample;
  // The model turned towards the viewer, then seen from a camera looking along -z.
  glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(kPitchDegrees), {1, 0, 0});
  // The right-hand factor acts first: a vertex is turned about the model's own upright axis, then
  // tilted towards the viewer.
  turn = glm::rotate(turn, glm::radians(kYawDegrees), {0, 1, 0});
  // Starting from reversed limits lets the first vertex set both corners of the box.
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const glm::vec3& v : model.vertices()) {
    const glm::vec3 p = glm::vec3(turn * glm::vec4(v, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 centre = (lo + hi) * 0.5f;
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f;
  const float tanHalf = std::tan(glm::radians(kFieldOfViewDegrees) * 0.5f);
  // Puts the model's nearest plane where its half extent fills 0.86 of the half view. For an
  // extent of 1 that is 1 / (0.2126 * 0.86) = 5.47 in front of the plane, and half the model's
  // depth is added because distances count from its centre.
  const float distance = extent / (tanHalf * kFill) + (hi.z - lo.z) * 0.5f;

  engine::Rasterizer raster(big, big);
  raster.Clear(engine::Color32(0, 0, 0, 0));
  auto project = [&](const glm::vec3& v) {
    const glm::vec3 p = glm::vec3(turn * glm::vec4(v, 1.0f)) - centre;
    const float depth = distance - p.z;
    // Half the view's width at this depth; a point that far to the right lands on the raster's
    // right edge.
    const float half = depth * tanHalf;
    engine::Rasterizer::Vertex out;
    out.position = {(p.x / half * 0.5f + 0.5f) * static_cast<float>(big),
                    (p.y / half * 0.5f + 0.5f) * static_cast<float>(big)};
    out.depth = depth;
    return out;
  };
  const auto& vertices = model.vertices();
  for (const Model::Polygon& polygon : model.polygons()) {
    // Corner numbers start at 1, hence the - 1. The first three corners give the normal for the
    // whole polygon, so it should be flat.
    const glm::vec3 a = vertices[polygon.corners[0] - 1], b = vertices[polygon.corners[1] - 1],
                    c = vertices[polygon.corners[2] - 1];
    const glm::vec3 across = glm::cross(b - a, c - a);
    // Corners in one line have no normal, and normalizing a zero vector would divide by zero.
    if (glm::length(across) == 0.0f) continue;
    const glm::vec3 normal = glm::normalize(glm::mat3(turn) * glm::normalize(across));
    // Corners must run counter-clockwise seen from outside, or the visible side is dropped here.
    if (normal.z <= 0.0f) continue;  // faces turned away
    const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kTowardsLight));
    const glm::vec3 rgb = ColourOf(polygon.colour) * light;
    const engine::Color colour(rgb.r, rgb.g, rgb.b, 1.0f);
    engine::Rasterizer::Surface surface;
    surface.blend = engine::BlendMode::Opaque;
    engine::Rasterizer::Vertex first = project(vertices[polygon.corners[0] - 1]);
    first.color = colour;
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). This suits convex
    // polygons.
    for (size_t k = 1; k + 1 < polygon.corners.size(); ++k) {
      engine::Rasterizer::Vertex second = project(vertices[polygon.corners[k] - 1]);
      engine::Rasterizer::Vertex third = project(vertices[polygon.corners[k + 1] - 1]);
      second.color = third.color = colour;
      raster.DrawTriangle(first, second, third, surface);
    }
  }

  // Averaged down: colours weighted by coverage, so edges fade out instead of darkening.
  auto icon = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        const engine::Color32* row = raster.Row(y * kSupersample + sy);
        for (int sx = 0; sx < kSupersample; ++sx) {
          const engine::Color32& p = row[x * kSupersample + sx];
          r += p.r * p.a;
          g += p.g * p.a;
          b += p.b * p.a;
          a += p.a;
        }
      }
      constexpr int kSamples = kSupersample * kSupersample;
      // With 3 of 9 samples opaque at red 200, a is 765 and red stays 200, while alpha becomes 769
      // / 9 = 85. A pixel with no coverage would divide by zero, so it gets 0.
      const auto channel = [&](int sum) { return static_cast<uint8_t>(a ? (sum + a / 2) / a : 0); };
      icon->SetPixel(
          x, y,
          engine::Color32(channel(r), channel(g), channel(b), static_cast<uint8_t>((a + kSamples / 2) / kSamples)));
    }
  icon->Apply();
  return icon;
}

}  // namespace shop_models
