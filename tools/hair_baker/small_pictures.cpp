#include "tools/hair_baker/small_pictures.h"

#include "engine/graphics/draw_item.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_texture.h"

namespace small_pictures {

namespace {
constexpr uint8_t kFull = 255;
constexpr uint8_t kHalf = 127;  // alpha above this is above one half
}  // namespace

std::shared_ptr<engine::Texture2D> Photograph(const std::shared_ptr<engine::Texture2D>& hair) {
  auto target = engine::RenderTexture::Create(kSize, kSize, "small picture");
  {
    engine::Painter paint(target);
    paint.Clear(engine::Color::white());
    engine::DrawItem quad;
    const float s = static_cast<float>(kSize);
    quad.AddQuad({{0.0f, 0.0f, 0.0f}, {s, 0.0f, 0.0f}, {s, s, 0.0f}, {0.0f, s, 0.0f}},
                 {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, engine::Color32::white());
    quad.texture = hair;
    quad.blend = engine::BlendMode::Alpha;
    paint.Draw(quad);
  }
  auto picture = target->Snapshot();
  picture->name = hair->name + " (small)";
  picture->Apply();
  return picture;
}

std::shared_ptr<engine::Texture2D> MatchingArea(const engine::Texture2D& hair) {
  auto area =
      engine::Texture2D::Create(hair.width(), hair.height(), engine::TextureFormat::RGBA32, hair.name + " (matching)");
  for (int y = 0; y < hair.height(); ++y)
    for (int x = 0; x < hair.width(); ++x)
      area->SetPixel(x, y, engine::Color32(kFull, kFull, kFull, hair.GetPixel32(x, y).a > kHalf ? kFull : 0));
  area->Apply();
  return area;
}

std::shared_ptr<engine::Texture2D> CutTo(const engine::Texture2D& grown, const engine::Texture2D& ordered) {
  auto cut =
      engine::Texture2D::Create(grown.width(), grown.height(), engine::TextureFormat::RGBA32, grown.name + " (cut)");
  for (int y = 0; y < grown.height(); ++y)
    for (int x = 0; x < grown.width(); ++x)
      cut->SetPixel(x, y, ordered.GetPixel32(x, y).a > 0 ? grown.GetPixel32(x, y) : engine::Color32(0, 0, 0, 0));
  cut->Apply();
  return cut;
}

int ChangedPixels(const engine::Texture2D& before, const engine::Texture2D& after) {
  int changed = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) changed += before.GetPixel32(x, y) != after.GetPixel32(x, y);
  return changed;
}

int NumOfPixelsFor(int changedPixels) {
  if (changedPixels <= 0) return kDefaultNumOfPixels;
  // Rounded to the nearest integer.
  return (changedPixels * kReferencePixels + kPixelsPerReference / 2) / kPixelsPerReference;
}

}  // namespace small_pictures
