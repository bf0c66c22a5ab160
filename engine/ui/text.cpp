#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_geometry.h"

namespace engine {
namespace {

// The default font is looked up once (until the static reset), not on every draw.
struct DefaultFontCache {
  bool searched = false;
  std::string path;
  std::string bundledFolder;
};
DefaultFontCache& DefaultFont() {
  static DefaultFontCache cache;
  return cache;
}
const bool kRegistered = StaticRegistry::Register("engine.Text default font", [] { DefaultFont() = {}; });

bool IsFontFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Column (0 left, 1 centre, 2 right) and row (0 upper, 1 middle, 2 lower) of an alignment.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

font_library::LineAlign LineAlignOf(TextAnchor a) {
  switch (Column(a)) {
    case 1:
      return font_library::LineAlign::Center;
    case 2:
      return font_library::LineAlign::Right;
    default:
      return font_library::LineAlign::Left;
  }
}

int ToPixels(float canvasUnits, float pixelsPerUnit) {
  return static_cast<int>(std::lround(canvasUnits * pixelsPerUnit));
}

}  // namespace

std::string Text::FindDefaultFont() {
  (void)kRegistered;
  DefaultFontCache& cache = DefaultFont();
  if (!cache.searched) {
    cache.searched = true;
    for (const char* candidate : kDefaultFonts) {
      // A bundled copy of a font comes first: it is what the game ships with.
      if (!cache.bundledFolder.empty()) {
        auto bundled = std::filesystem::path(cache.bundledFolder) / std::filesystem::path(candidate).filename();
        if (IsFontFile(bundled)) {
          cache.path = bundled.string();
          break;
        }
      }
      if (IsFontFile(candidate)) {
        cache.path = candidate;
        break;
      }
    }
  }
  return cache.path;
}

void Text::SetBundledFontFolder(const std::string& folder) {
  (void)kRegistered;
  DefaultFontCache& cache = DefaultFont();
  cache = {};
  cache.bundledFolder = folder;
}

void Text::PopulateMesh(DrawItem& item, float pixelsPerUnit) {
  RectTransform* rt = rectTransform();
  if (!rt || text.empty() || pixelsPerUnit <= 0) return;
  const auto r = rt->WorldRect();
  // A scaled text (popping in, pulsing) draws its picture scaled; it is laid out and rasterised
  // at its own size, so a scale tween does not rasterise it anew every frame.
  const glm::vec2 scale(rt->lossyScale());
  if (scale.x <= 0.0f || scale.y <= 0.0f) return;
  const glm::vec2 box(r.width / scale.x, r.height / scale.y);

  CacheKey key;
  key.text = text;
  key.font = fontPath.empty() ? FindDefaultFont() : fontPath;
  key.pixelSize = ToPixels(static_cast<float>(fontSize), pixelsPerUnit);
  key.wrapPixels = horizontalWrap ? ToPixels(box.x, pixelsPerUnit) : 0;
  key.bestFit = resizeTextForBestFit;
  if (key.bestFit) {
    key.bestFitMin = resizeTextMinSize;
    key.bestFitMax = resizeTextMaxSize;
    key.boxWidth = ToPixels(box.x, pixelsPerUnit);
    key.boxHeight = ToPixels(box.y, pixelsPerUnit);
  }
  key.alignment = static_cast<int>(alignment);
  key.color = color.ToColor32();
  if (!hasCache_ || !(key == cached_)) Rasterise(key, pixelsPerUnit);
  if (!texture_) return;

  // Place the block by the alignment, snapped to whole target pixels so glyph texels map 1:1
  // (at scale 1; a scaled text is a scaled picture anyway).
  const glm::vec2 size = glm::vec2(texture_->width(), texture_->height()) / pixelsPerUnit * scale;
  const float columnT = Column(alignment) * 0.5f;
  const float rowT = 1.0f - Row(alignment) * 0.5f;  // upper rows sit at the top of the rect
  glm::vec2 lowerLeft{r.x + (r.width - size.x) * columnT, r.y + (r.height - size.y) * rowT};
  lowerLeft = glm::round(lowerLeft * pixelsPerUnit) / pixelsPerUnit;

  // The glyphs carry the colour; tint and group alpha modulate them.
  Color modulate = tint();
  modulate.a *= CanvasGroup::AlphaFor(*gameObject());
  item.texture = texture_;
  ui_geometry::AddQuad(item, {lowerLeft.x, lowerLeft.y, size.x, size.y}, modulate.ToColor32());
}

void Text::Rasterise(const CacheKey& key, float pixelsPerUnit) {
  cached_ = key;
  hasCache_ = true;
  ++rasterCount_;
  if (key.font.empty()) {
    std::string error =
        "Text '" + gameObject()->name() + "': no font found (install fonts-quicksand or fonts-dejavu-core)";
    if (error != lastError_) Log::Error(error);
    lastError_ = error;
    texture_.reset();
    return;
  }

  const auto align = LineAlignOf(alignment);
  auto render = [&](int pixelSize) {
    return font_library::Render(key.font, pixelSize, key.text, key.color, key.wrapPixels, align);
  };
  renderedSize_ = fontSize;
  auto result = render(key.pixelSize);
  if (key.bestFit && result) {
    // Largest size (canvas units) whose block fits the box: sizes fit monotonically, so bisect.
    int lo = std::min(key.bestFitMin, key.bestFitMax), hi = key.bestFitMax, best = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      auto attempt = render(std::max(1, ToPixels(static_cast<float>(mid), pixelsPerUnit)));
      if (attempt && attempt->width <= key.boxWidth && attempt->height <= key.boxHeight) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    renderedSize_ = best;
    result = render(std::max(1, ToPixels(static_cast<float>(best), pixelsPerUnit)));
  }
  if (!result) {
    std::string error = "Text '" + gameObject()->name() + "': " + result.error();
    if (error != lastError_) Log::Error(error);
    lastError_ = error;
    texture_.reset();
    return;
  }
  lastError_.clear();
  if (!texture_) texture_ = Texture2D::Create(1, 1, TextureFormat::RGBA32, "text " + gameObject()->name());
  texture_->LoadRawRGBA(result->rgba.data(), result->width, result->height, /*topRowFirst=*/true);
  texture_->Apply();
}

}  // namespace engine
