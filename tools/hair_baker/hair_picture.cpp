#include "tools/hair_baker/hair_picture.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "tools/hair_baker/hair_shape.h"
#include "tools/hair_baker/head_frame.h"
#include "tools/hair_baker/strand_texture.h"

namespace {

using engine::Color32;

// --- the soft edge: coverage runs from 0 to 1 over these distances (pixels) from the outline
constexpr float kEdgeOutside = -1.0f, kEdgeInside = 1.5f;
constexpr float kStrandSlack = 3.0f;  // strands are woven this far outside the outline too

// --- the palette around the look's middle tone
constexpr float kShadow = 0.42f;     // the darkest strands
constexpr float kLight = 1.18f;      // the lightest strands
constexpr float kLightLift = 0.04f;  // so black hair still has light strands
constexpr glm::vec3 kSheenColour{1.0f, 0.97f, 0.92f};
constexpr float kSheenMix = 0.55f;    // the highlight is the hair colour this far towards kSheenColour
constexpr float kToneSpread = 0.16f;  // locks vary this much in brightness

// --- light and volume
constexpr float kDepthPx = 9.0f;  // the outer layer of hair this thick is in shadow
constexpr float kDepthShadow = 0.72f;
constexpr float kTopLightLow = 0.88f, kTopLightSpan = 0.22f;  // lit from above
constexpr float kTopLightFrom = 0.25f, kTopLightOver = 0.65f;
constexpr float kSheenRing = 0.9f, kSheenWidth = 0.12f;  // the ring of light around the crown
constexpr float kSheenFrom = 0.45f, kSheenFull = 0.65f;  // only on the top of the head
constexpr float kSheenSharpness = 1.5f;

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Writes straight into the RGBA bytes (the baker fills every texel; Apply() publishes them all).
void Put(engine::Texture2D& picture, int x, int y, Color32 c) {
  uint8_t* p = picture.rawData().data() + (static_cast<size_t>(y) * picture.width() + x) * picture.bytesPerPixel();
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float Coverage(float distance, float raggedPx, float tip) {
  return SmoothStep(kEdgeOutside, kEdgeInside, distance + raggedPx * (2.0f * tip - 1.0f));
}

class HairColouring {
 public:
  HairColouring(const StyleDescription& style, const LookDescription& look)
      : style_(style), base_(look.color.r, look.color.g, look.color.b), size_(static_cast<float>(style.size)) {
    shadow_ = base_ * kShadow;
    light_ = glm::min(base_ * kLight + glm::vec3(kLightLift), glm::vec3(1.0f));
    sheen_ = base_ + (kSheenColour - base_) * kSheenMix;
  }

  // The colour of the hair at a pixel (alpha aside).
  glm::vec3 Colour(int x, int y, float distance, const StrandTexture& strands) const {
    const float shade = strands.Shade(x, y);
    glm::vec3 c = shadow_ + (light_ - shadow_) * shade;
    c *= 1.0f - kToneSpread * 0.5f + kToneSpread * strands.Tone(x, y);
    c *= kDepthShadow + (1.0f - kDepthShadow) * SmoothStep(0.0f, kDepthPx, distance);
    const float v = (y + 0.5f) / size_;
    c *= kTopLightLow + kTopLightSpan * std::clamp((v - kTopLightFrom) / kTopLightOver, 0.0f, 1.0f);
    const glm::vec2 p{(x + 0.5f) / size_, v};
    const float ring = glm::length((p - head_frame::kHeadCentre) / head_frame::kHeadRadii);
    const float band =
        std::exp(-std::pow((ring - kSheenRing) / kSheenWidth, 2.0f)) * SmoothStep(kSheenFrom, kSheenFull, v);
    c += (sheen_ - c) * (style_.strands.sheen * band * std::pow(shade, kSheenSharpness));
    return glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f));
  }

  Color32 Transparent() const { return {Byte(base_.r), Byte(base_.g), Byte(base_.b), 0}; }

 private:
  const StyleDescription& style_;
  glm::vec3 base_, shadow_, light_, sheen_;
  float size_;
};

}  // namespace

HairPictures PaintHair(const StyleDescription& style, const LookDescription& look) {
  const int size = style.size;
  const HairShape grownShape(style.grown, size, look.seed);
  std::vector<float> distance(static_cast<size_t>(size) * size);
  std::vector<bool> wanted(distance.size());
  const float reach = style.grown.raggedPx + kStrandSlack - kEdgeOutside;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      distance[i] = grownShape.Distance(x, y);
      wanted[i] = distance[i] > -reach;
    }
  const StrandTexture strands = WeaveStrands(style.strands, size, look.seed, wanted);
  const HairColouring colouring(style, look);

  HairPictures pictures;
  pictures.grown = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32, look.name);
  const bool ordered = style.kind == StyleKind::Haircut;
  if (ordered) pictures.ordered = engine::Texture2D::Create(size, size, engine::TextureFormat::RGBA32, look.name);
  const HairShape orderedShape(style.ordered, size, look.seed);

  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      float alpha = wanted[i] ? Coverage(distance[i], style.grown.raggedPx, strands.Tip(x, y)) : 0.0f;
      // Sparse hair lets the scalp show between the strands.
      alpha *= 1.0f - (1.0f - style.strands.density) * (1.0f - strands.Tip(x, y));
      Color32 texel = colouring.Transparent();
      if (alpha > 0.0f) {
        const glm::vec3 c = colouring.Colour(x, y, distance[i], strands);
        texel = Color32(Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha));
      }
      Put(*pictures.grown, x, y, texel);
      if (!ordered) continue;
      Color32 kept = texel;
      if (!look.orderedAsGrown) {
        const float keep = Coverage(orderedShape.Distance(x, y), style.ordered.raggedPx, strands.Tip(x, y));
        kept.a = static_cast<uint8_t>(std::lround(texel.a * keep));  // never above the grown alpha
        if (kept.a == 0) kept = colouring.Transparent();
      }
      Put(*pictures.ordered, x, y, kept);
    }
  pictures.grown->Apply();
  if (pictures.ordered) pictures.ordered->Apply();
  return pictures;
}
