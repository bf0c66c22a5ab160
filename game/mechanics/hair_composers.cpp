#include "game/mechanics/hair_composers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/bit_cast.h"
#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace {

using engine::Color32;
using engine::Composition;
using engine::Material;
using engine::RectInt;
using engine::Texture2D;

constexpr uint8_t kFull = 255;
constexpr Color32 kTransparent{0, 0, 0, 0};
constexpr Color32 kWhite = Color32::white();

// Rec. 601 luma weights: how bright a hair texel looks.
constexpr float kLumaR = 0.299f, kLumaG = 0.587f, kLumaB = 0.114f;
// The darkest shade a dye keeps: black hair dyed red still reads as red.
constexpr float kDyeFloor = 0.4f;

// One comparison of the four bytes at once: this runs for every texel composed.
bool IsWhite(Color32 c) { return engine::BitCast<uint32_t>(c) == engine::BitCast<uint32_t>(kWhite); }

// --- the three texel rules: what one output texel is, from the hair, the mask and the frozen cut

Color32 HairRule(Color32 hair, Color32 mask, Color32 /*zone*/) { return IsWhite(mask) ? hair : kTransparent; }

Color32 PaintRule(Color32 hair, Color32 mask, Color32 zone) {
  if (!IsWhite(zone)) return kTransparent;  // cut before the colour stage
  return IsWhite(mask) ? hair : HairComposers::Dye(hair, mask);
}

Color32 ExtensionRule(Color32 hair, Color32 mask, Color32 /*zone*/) { return IsWhite(mask) ? kTransparent : hair; }

using TexelRule = Color32 (*)(Color32 hair, Color32 mask, Color32 zone);

// --- the flicker hint: a glow added to every texel that shows hair
struct Glow {
  int r = 0, g = 0, b = 0;
  bool any() const { return r > 0 || g > 0 || b > 0; }
};

Glow GlowOf(const Material& material) {
  const float amount = std::clamp(material.GetFloat(HairComposers::kFlicker, 0.0f), 0.0f, 1.0f);
  const engine::Color colour = material.GetColor(HairComposers::kFlickerColor, engine::Color::white());
  auto channel = [amount](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * amount * kFull));
  };
  return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

Color32 Glowing(Color32 texel, const Glow& glow) {
  if (texel.a == 0) return texel;
  auto add = [](uint8_t value, int by) { return static_cast<uint8_t>(std::min<int>(kFull, value + by)); };
  return {add(texel.r, glow.r), add(texel.g, glow.g), add(texel.b, glow.b), texel.a};
}

// --- reading textures

// What a composer keeps about one material between runs: CPU copies of the render textures it
// reads (the cut mask), each brought up to date by reading back only what changed.
struct InputMirrors {
  engine::RenderTextureMirror hair, mask, zone;
};
struct ComposerState {
  bool reportedMissingHair = false;
  std::shared_ptr<InputMirrors> mirrors = std::make_shared<InputMirrors>();
};

// The CPU pixels of a texture property (a render texture through its mirror); null when unset.
const Texture2D* PixelsOf(const std::shared_ptr<engine::Texture>& texture, engine::RenderTextureMirror& mirror) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
  if (auto* picture = dynamic_cast<const Texture2D*>(texture.get())) return picture;
  if (auto target = std::dynamic_pointer_cast<engine::RenderTexture>(texture)) return &mirror.Sync(target);
  return nullptr;
}

// Reads a picture at the normalised position of every output texel: texel i of n reads pixel
// floor((i + 0.5) * size / n) of the source. A missing picture reads as white everywhere.
class Lookup {
 public:
  Lookup(const Texture2D* source, int outWidth, int outHeight) : source_(source) {
    if (!source_) return;
    columns_ = SourceIndices(outWidth, source_->width());
    rows_ = SourceIndices(outHeight, source_->height());
    sameWidth_ = source_->width() == outWidth;
    if (!sameWidth_) sourceRow_.resize(static_cast<size_t>(source_->width()));
  }

  // The texels that output texels (x, y) .. (x + out.size() - 1, y) read.
  void ReadRow(int x, int y, std::span<Color32> out) {
    if (!source_) {
      std::fill(out.begin(), out.end(), kWhite);
      return;
    }
    if (sameWidth_) {  // texel i reads pixel i: the row as it is
      source_->ReadRow(x, rows_[y], out);
      return;
    }
    source_->ReadRow(0, rows_[y], sourceRow_);
    for (size_t i = 0; i < out.size(); ++i) out[i] = sourceRow_[columns_[x + i]];
  }

  // The output texels that read a pixel of `changed` (a rectangle of source pixels).
  RectInt Covering(const RectInt& changed) const {
    if (!source_ || changed.empty()) return {};
    auto [x0, x1] = Span(columns_, changed.x, changed.xMax());
    auto [y0, y1] = Span(rows_, changed.y, changed.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  static std::vector<int> SourceIndices(int outSize, int sourceSize) {
    std::vector<int> indices(static_cast<size_t>(outSize));
    for (int i = 0; i < outSize; ++i)
      indices[i] =
          static_cast<int>((static_cast<int64_t>(2 * i + 1) * sourceSize) / (2 * static_cast<int64_t>(outSize)));
    return indices;
  }
  // Output indices [first, last) whose source index lies in [lo, hi); the indices never decrease.
  static std::pair<int, int> Span(const std::vector<int>& indices, int lo, int hi) {
    auto first = std::lower_bound(indices.begin(), indices.end(), lo);
    auto last = std::lower_bound(first, indices.end(), hi);
    return {static_cast<int>(first - indices.begin()), static_cast<int>(last - indices.begin())};
  }

  const Texture2D* source_;
  std::vector<int> columns_, rows_;
  bool sameWidth_ = false;
  std::vector<Color32> sourceRow_;
};

// The output texels that a change of `property` since the last run affects.
RectInt ChangedTexels(const Composition& run, const char* property, const Lookup& lookup) {
  const Composition::TextureChange* change = run.Find(property);
  return change ? lookup.Covering(change->changed) : RectInt{};
}

// The rule is a template argument so the loop over a row calls it inline.
template <TexelRule rule>
void Compose(const Material& material, Texture2D& out, Composition& run, const char* composerName,
             bool readsTrimmedZone) {
  ComposerState& state = run.State<ComposerState>();
  InputMirrors& mirrors = *state.mirrors;
  const Texture2D* hair = PixelsOf(material.mainTexture(), mirrors.hair);
  if (!hair) {
    if (!state.reportedMissingHair)
      engine::Log::Warning("material '" + material.name + "' (" + composerName +
                           "): no \"mainTexture\" to draw, so no hair is shown");
    state.reportedMissingHair = true;
    out.Fill(kTransparent);
    return;
  }
  state.reportedMissingHair = false;

  const int width = hair->width(), height = hair->height();
  bool full = run.full || run.Changed(Material::kMainTexture);
  if (out.width() != width || out.height() != height || out.format() != engine::TextureFormat::RGBA32) {
    out.Reinitialize(width, height, engine::TextureFormat::RGBA32);
    full = true;
  }

  Lookup mask(PixelsOf(material.GetTexture(HairComposers::kCutMask), mirrors.mask), width, height);
  Lookup zone(readsTrimmedZone ? PixelsOf(material.GetTexture(HairComposers::kTrimmedZone), mirrors.zone) : nullptr,
              width, height);
  RectInt area = full ? out.pixelRect() : ChangedTexels(run, HairComposers::kCutMask, mask);
  if (!full && readsTrimmedZone) area = area.Union(ChangedTexels(run, HairComposers::kTrimmedZone, zone));
  if (area.empty()) return;

  const Glow glow = GlowOf(material);
  const auto runLength = static_cast<size_t>(area.width);
  std::vector<Color32> hairRow(runLength), maskRow(runLength), zoneRow(runLength), outRow(runLength);
  for (int y = area.y; y < area.yMax(); ++y) {
    hair->ReadRow(area.x, y, hairRow);
    mask.ReadRow(area.x, y, maskRow);
    zone.ReadRow(area.x, y, zoneRow);
    for (size_t i = 0; i < runLength; ++i) outRow[i] = rule(hairRow[i], maskRow[i], zoneRow[i]);
    if (glow.any())
      for (Color32& texel : outRow) texel = Glowing(texel, glow);
    out.WriteRow(area.x, y, outRow);
  }
}

template <TexelRule rule>
void Register(const char* name, bool readsTrimmedZone) {
  engine::MaterialComposers::Register(
      name, [name, readsTrimmedZone](const Material& material, Texture2D& out, Composition& run) {
        Compose<rule>(material, out, run, name, readsTrimmedZone);
      });
}

}  // namespace

Color32 HairComposers::Dye(Color32 hair, Color32 dye) {
  const float luminance = (kLumaR * hair.r + kLumaG * hair.g + kLumaB * hair.b) / kFull;
  const float shade = kDyeFloor + (1.0f - kDyeFloor) * std::sqrt(std::clamp(luminance, 0.0f, 1.0f));
  auto channel = [shade](uint8_t value) { return static_cast<uint8_t>(std::lround(value * shade)); };
  return {channel(dye.r), channel(dye.g), channel(dye.b), hair.a};
}

void RegisterHairComposers() {
  Register<HairRule>(HairComposers::kHair, false);
  Register<PaintRule>(HairComposers::kPaint, true);
  Register<ExtensionRule>(HairComposers::kExtension, false);
}
