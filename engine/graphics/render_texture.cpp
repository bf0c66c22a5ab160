#include "engine/graphics/render_texture.h"

#include <cstring>

#include "engine/base/static_registry.h"
#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/texture2d.h"

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& ActiveSlot() {
  static std::shared_ptr<RenderTexture> active;
  static const bool registered = StaticRegistry::Register("engine.RenderTexture.active", [] { active.reset(); });
  (void)registered;
  return active;
}

// Bounding box of the pixels that differ between two RGBA32 textures of the same size.
RectInt Difference(const Texture2D& a, const Texture2D& b) {
  const int w = a.width(), h = a.height();
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  const uint8_t* pa = a.rawData().data();
  const uint8_t* pb = b.rawData().data();
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint8_t* ra = pa + y * rowBytes;
    const uint8_t* rb = pb + y * rowBytes;
    if (std::memcmp(ra, rb, rowBytes) == 0) continue;
    y0 = std::min(y0, y);
    y1 = y;
    for (int x = 0; x < w; ++x) {
      if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
      }
    }
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

struct RenderTexture::ReadCache {
  std::unique_ptr<Texture2D> pixels = std::make_unique<Texture2D>(0, 0);
  std::unique_ptr<Texture2D> previous = std::make_unique<Texture2D>(0, 0);
  uint64_t readVersion = 0;      // version of the content in `pixels`; 0: never read
  uint64_t previousVersion = 0;  // version of the read before that
  RectInt change;                // difference between those two reads
};

RenderTexture::RenderTexture(int width, int height) : Texture(width, height), read_(std::make_unique<ReadCache>()) {}
RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
  auto t = std::make_shared<RenderTexture>(width, height);
  t->name = std::move(name);
  return t;
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return ActiveSlot(); }
void RenderTexture::active(std::shared_ptr<RenderTexture> target) { ActiveSlot() = std::move(target); }

void RenderTexture::MarkDrawn() { BumpVersion(); }

void RenderTexture::Clear(const Color& color) {
  SDL_Texture* texture = detail::GpuAccess::ForTarget(*this);
  if (!texture) return;
  SDL_Renderer* renderer = detail::GpuAccess::CurrentRenderer();
  detail::TargetScope scope(renderer, texture);
  Color32 c = color.ToColor32();
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
  MarkDrawn();
}

const Texture2D& RenderTexture::ReadBack() const {
  ReadCache& cache = *read_;
  // Making the GPU side (first use, or a new device) clears it and moves the version on.
  SDL_Texture* texture = detail::GpuAccess::ForTarget(*this);
  if (cache.readVersion == version_ && cache.pixels->width() == width_) return *cache.pixels;
  std::vector<uint8_t> rgba;
  if (texture) {
    SDL_Renderer* renderer = detail::GpuAccess::CurrentRenderer();
    detail::TargetScope scope(renderer, texture);
    detail::ReadTargetPixels(renderer, {0, 0, width_, height_}, rgba);
  } else {
    rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  }
  std::swap(cache.previous, cache.pixels);
  cache.pixels->LoadRawRGBA(rgba.data(), width_, height_, /*topRowFirst=*/true);
  cache.pixels->name = name;
  cache.pixels->Apply();
  const bool comparable =
      cache.previous->width() == width_ && cache.previous->height() == height_ && cache.readVersion != 0;
  cache.change = comparable ? Difference(*cache.previous, *cache.pixels) : pixelRect();
  cache.previousVersion = cache.readVersion;
  cache.readVersion = version_;
  return *cache.pixels;
}

RectInt RenderTexture::ChangedSince(uint64_t seenVersion) const {
  if (seenVersion == version_) return {};
  ReadBack();
  if (seenVersion != 0 && seenVersion == read_->previousVersion) return read_->change;
  return pixelRect();
}

}  // namespace engine
