#include "engine/graphics/texture2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_texture.h"

namespace engine {

namespace {
constexpr int kRgbaBytes = 4;
constexpr uint8_t kOpaque = 255;
}  // namespace

// ---------------------------------------------------------------- construction

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(std::max(width, 0), std::max(height, 0)), format_(format) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
  pendingChange_ = pixelRect();
}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
  auto t = std::make_shared<Texture2D>(width, height, format);
  t->name = std::move(name);
  return t;
}

std::shared_ptr<Texture2D> Texture2D::Clone() const {
  auto copy = Create(width_, height_, format_, name);
  copy->pixels_ = pixels_;
  copy->filterMode_ = filterMode_;
  return copy;
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
  pendingChange_ = pixelRect();
  lastAppliedChange_ = {};
  gpuStale_ = true;
  gpuDirty_ = pixelRect();
}

// ---------------------------------------------------------------- single pixels

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (width_ == 0 || height_ == 0) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = pixels_.data() + Offset(x, y);
  return format_ == TextureFormat::RGBA32 ? Color32(p[0], p[1], p[2], p[3]) : Color32(p[0], p[1], p[2], kOpaque);
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel(int x, int y, const Color32& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = pixels_.data() + Offset(x, y);
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  if (format_ == TextureFormat::RGBA32) p[3] = c.a;
  MarkWritten({x, y, 1, 1});
}

void Texture2D::SetPixel(int x, int y, const Color& c) { SetPixel(x, y, c.ToColor32()); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Texel centres sit at (i + 0.5) / size.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}

// ---------------------------------------------------------------- blocks

std::vector<Color32> Texture2D::GetPixels32(int x, int y, int w, int h) const {
  std::vector<Color32> out;
  out.reserve(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0));
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) out.push_back(GetPixel32(x + col, y + row));
  }
  return out;
}

std::vector<Color32> Texture2D::GetPixels32() const { return GetPixels32(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  std::vector<Color> out;
  for (const Color32& c : GetPixels32(x, y, w, h)) out.push_back(c.ToColor());
  return out;
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

void Texture2D::SetPixels32(int x, int y, int w, int h, const std::vector<Color32>& colors) {
  if (w <= 0 || h <= 0 || colors.size() < static_cast<size_t>(w) * h) return;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) SetPixel(x + col, y + row, colors[static_cast<size_t>(row) * w + col]);
  }
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) { SetPixels32(0, 0, width_, height_, colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
  if (w <= 0 || h <= 0 || colors.size() < static_cast<size_t>(w) * h) return;
  std::vector<Color32> bytes;
  bytes.reserve(colors.size());
  for (const Color& c : colors) bytes.push_back(c.ToColor32());
  SetPixels32(x, y, w, h, bytes);
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width_, height_, colors); }

void Texture2D::Fill(const Color32& color) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
  }
}

void Texture2D::LoadRawRGBA(const uint8_t* rgba, int width, int height, bool topRowFirst) {
  Reinitialize(width, height, TextureFormat::RGBA32);
  const size_t rowBytes = static_cast<size_t>(width_) * kRgbaBytes;
  for (int y = 0; y < height_; ++y) {
    int sourceRow = topRowFirst ? height_ - 1 - y : y;
    std::memcpy(pixels_.data() + y * rowBytes, rgba + sourceRow * rowBytes, rowBytes);
  }
}

void Texture2D::MarkWritten(const RectInt& block) { pendingChange_ = pendingChange_.Union(block); }

// ---------------------------------------------------------------- publishing

void Texture2D::Apply() {
  // Writes through rawData() are not tracked: with nothing recorded, report the whole picture.
  Apply(pendingChange_.empty() ? pixelRect() : pendingChange_);
}

void Texture2D::Apply(const RectInt& changed) {
  lastAppliedChange_ = changed.Intersect(pixelRect());
  pendingChange_ = {};
  gpuStale_ = true;
  gpuDirty_ = gpuDirty_.Union(lastAppliedChange_);
  BumpVersion();
}

RectInt Texture2D::ChangedSince(uint64_t seenVersion) const {
  if (seenVersion == version_) return {};
  if (seenVersion + 1 == version_) return lastAppliedChange_;
  return pixelRect();
}

// ---------------------------------------------------------------- read-back

Status Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
  std::shared_ptr<RenderTexture> target = RenderTexture::active();
  if (!target) {
    GraphicsDevice* device = GraphicsDevice::Require();
    if (!device) return Status::Fail("ReadPixels: no graphics device");
    target = device->screenTarget();
  }
  const Texture2D& pixels = target->ReadBack();
  // The part of `source` inside the target that lands inside this texture.
  RectInt from = source.Intersect(target->pixelRect());
  RectInt to =
      RectInt{from.x - source.x + destX, from.y - source.y + destY, from.width, from.height}.Intersect(pixelRect());
  const int shiftX = source.x - destX, shiftY = source.y - destY;
  for (int y = to.y; y < to.yMax(); ++y) {
    for (int x = to.x; x < to.xMax(); ++x) SetPixel(x, y, pixels.GetPixel32(x + shiftX, y + shiftY));
  }
  return Status::Ok();
}

// ---------------------------------------------------------------- files

Result<std::shared_ptr<Texture2D>> Texture2D::LoadPNG(const std::string& path) {
  using Loaded = Result<std::shared_ptr<Texture2D>>;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return Loaded::Fail(path + ": cannot load the picture (" + IMG_GetError() + ")");
  const bool hasAlpha =
      loaded->format->Amask != 0 || loaded->format->palette != nullptr || SDL_HasColorKey(loaded) == SDL_TRUE;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return Loaded::Fail(path + ": cannot convert the picture (" + SDL_GetError() + ")");

  auto texture = Create(rgba->w, rgba->h, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Files store the top row first; our row 0 is the bottom one.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->h - 1 - y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = row + x * kRgbaBytes;
      texture->SetPixel(x, y, Color32(p[0], p[1], p[2], p[3]));
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->Apply();
  return texture;
}

Status Texture2D::SavePNG(const std::string& path) const {
  if (width_ == 0 || height_ == 0) return Status::Fail(path + ": cannot save an empty picture");
  const bool alpha = format_ == TextureFormat::RGBA32;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, alpha ? 32 : 24,
                                                        alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface) return Status::Fail(path + ": " + SDL_GetError());
  SDL_LockSurface(surface);
  const size_t rowBytes = static_cast<size_t>(width_) * bytesPerPixel();
  for (int y = 0; y < height_; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(height_ - 1 - y) * surface->pitch;
    std::memcpy(row, pixels_.data() + y * rowBytes, rowBytes);
  }
  SDL_UnlockSurface(surface);
  int failed = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (failed) return Status::Fail(path + ": cannot save the picture (" + IMG_GetError() + ")");
  return Status::Ok();
}

}  // namespace engine
