/*
 * Holds a picture as one tightly packed byte array with the bottom row first, and converts between
 * those bytes, colours, SDL surfaces and PNG files. Block writes go through WriteRow, which clips
 * to the picture and, like SetPixel, grows one pending rectangle. Apply() turns that rectangle
 * into the last published change, adds it to the block waiting for upload and moves the version
 * on. ChangedSince() and the cached opaque() answer from that version, so both depend on Apply()
 * being called after writing.
 */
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
  // The whole picture starts out pending, so the first plain Apply() publishes all of it. Clone()
  // relies on this when it copies the bytes without marking them.
  pendingChange_ = pixelRect();
}

Texture2D::~Texture2D() = default;

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
  auto t = std::make_shared<Texture2D>(width, height, format);
  t->name = std::move(name);
  return t;
}

// The copy is a new texture with its own id and version count; only pixels, format, name and
// filter carry over. Writes not yet applied here are copied too, since they are already in
// pixels_.
std::shared_ptr<Texture2D> Texture2D::Clone() const {
  auto copy = Create(width_, height_, format_, name);
  copy->pixels_ = pixels_;
  copy->filterMode_ = filterMode_;
  return copy;
}

// The version does not move here, so watchers learn of the new picture only at the next Apply().
void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  format_ = format;
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
  pendingChange_ = pixelRect();
  lastAppliedChange_ = {};
  gpuStale_ = true;
  // Set rather than united with the old block, which could reach outside the new size.
  gpuDirty_ = pixelRect();
}

// ---------------------------------------------------------------- single pixels

Color32 Texture2D::GetPixel32(int x, int y) const {
  // An empty picture has no edge pixel to clamp to, and std::clamp must not be given an upper
  // bound of -1.
  if (width_ == 0 || height_ == 0) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = pixels_.data() + Offset(x, y);
  // RGB24 stores no alpha, so p[3] would be the next pixel's red or lie past the end of the array.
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
  // Floor, not a plain cast, keeps the weights in 0..1 left of the first centre. With width 4, u =
  // 0.5 gives fx = 1.5, an even blend of columns 1 and 2; u = 0 gives fx = -0.5, so columns -1 and
  // 0 blend, and both read as column 0.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}

// ---------------------------------------------------------------- blocks

std::vector<Color32> Texture2D::GetPixels32(int x, int y, int w, int h) const {
  std::vector<Color32> out;
  if (w <= 0 || h <= 0) return out;
  // ReadRow leaves entries outside the picture untouched, so it serves only blocks that lie fully
  // inside; a block that overhangs is read pixel by pixel to repeat the edge.
  const bool inside = x >= 0 && y >= 0 && x + w <= width_ && y + h <= height_;
  out.resize(static_cast<size_t>(w) * h);
  for (int row = 0; row < h; ++row) {
    std::span<Color32> line(out.data() + static_cast<size_t>(row) * w, static_cast<size_t>(w));
    if (inside) {
      ReadRow(x, y + row, line);
      continue;
    }
    for (int col = 0; col < w; ++col) line[col] = GetPixel32(x + col, y + row);  // clamps to the edge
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
  // Too few colours for the block means nothing is written, not even the rows that could be
  // filled; surplus colours are ignored.
  if (w <= 0 || h <= 0 || colors.size() < static_cast<size_t>(w) * h) return;
  for (int row = 0; row < h; ++row)
    WriteRow(x, y + row,
             std::span<const Color32>(colors.data() + static_cast<size_t>(row) * w, static_cast<size_t>(w)));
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
  std::vector<Color32> row(static_cast<size_t>(width_), color);
  // One prepared row serves for all, and WriteRow takes care of the format and the change
  // tracking.
  for (int y = 0; y < height_; ++y) WriteRow(0, y, row);
}

bool Texture2D::opaque() const {
  // opaqueVersion_ starts at 0 and versions at 1, so the first call does the scan.
  if (opaqueVersion_ == version_) return opaque_;
  opaqueVersion_ = version_;
  opaque_ = true;
  if (format_ == TextureFormat::RGBA32) {
    // Visits the alpha bytes at 3, 7, 11 and so on, and stops at the first that is not 255. An
    // empty picture counts as opaque.
    for (size_t i = 3; i < pixels_.size() && opaque_; i += kRgbaBytes) opaque_ = pixels_[i] == kOpaque;
  }
  return opaque_;
}

// ---------------------------------------------------------------- rows

namespace {
// The part [first, last) of a run of `count` pixels starting at x that lies in [0, width).
std::pair<int, int> RunInside(int x, size_t count, int width) {
  // With x = -2, count = 5 and width = 4 this gives first = 2 and last = 5: entries 2 to 4 land on
  // columns 0 to 2. The 64-bit arithmetic keeps -x and width - x from overflowing.
  const int64_t first = std::max<int64_t>(0, -static_cast<int64_t>(x));
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(count), static_cast<int64_t>(width) - x);
  // A run wholly to the right has last below first: x = 6 and width = 4 give -2. Raising it to
  // first makes the run empty instead of negative.
  return {static_cast<int>(first), static_cast<int>(std::max(first, last))};
}
}  // namespace

void Texture2D::ReadRow(int x, int y, std::span<Color32> out) const {
  if (y < 0 || y >= height_) return;
  const auto [first, last] = RunInside(x, out.size(), width_);
  const uint8_t* p = pixels_.data() + Offset(x + first, y);
  if (format_ == TextureFormat::RGBA32) {  // the same four bytes in the same order
    if (last > first) std::memcpy(out.data() + first, p, static_cast<size_t>(last - first) * kRgbaBytes);
    return;
  }
  for (int i = first; i < last; ++i, p += 3) out[i] = Color32(p[0], p[1], p[2], kOpaque);
}

void Texture2D::WriteRow(int x, int y, std::span<const Color32> in) {
  if (y < 0 || y >= height_) return;
  const auto [first, last] = RunInside(x, in.size(), width_);
  // Leaves before marking, so a run that misses the picture records no change.
  if (first >= last) return;
  uint8_t* p = pixels_.data() + Offset(x + first, y);
  if (format_ == TextureFormat::RGBA32) {
    std::memcpy(p, in.data() + first, static_cast<size_t>(last - first) * kRgbaBytes);
  } else {
    // The alpha of the incoming colours is dropped, as RGB24 has no place for it.
    for (int i = first; i < last; ++i, p += 3) {
      p[0] = in[i].r;
      p[1] = in[i].g;
      p[2] = in[i].b;
    }
  }
  MarkWritten({x + first, y, last - first, 1});
}

std::span<const uint8_t> Texture2D::RowBytes(int y) const {
  if (y < 0 || y >= height_) return {};
  return {pixels_.data() + Offset(0, y), static_cast<size_t>(width_) * bytesPerPixel()};
}

// The span points straight into pixels_, so do not keep it across Reinitialize() or LoadRawRGBA(),
// which may move the storage.
std::span<uint8_t> Texture2D::RowBytes(int y) {
  if (y < 0 || y >= height_) return {};
  return {pixels_.data() + Offset(0, y), static_cast<size_t>(width_) * bytesPerPixel()};
}

// The source must hold width * height * 4 bytes without padding between rows, and must not be this
// texture's own pixels, because Reinitialize() zeroes them before the copy. That call also leaves
// the whole picture pending, so the rows need no marking.
void Texture2D::LoadRawRGBA(const uint8_t* rgba, int width, int height, bool topRowFirst) {
  Reinitialize(width, height, TextureFormat::RGBA32);
  const size_t rowBytes = static_cast<size_t>(width_) * kRgbaBytes;
  for (int y = 0; y < height_; ++y) {
    // With height 4 and the top row first, our row 0 comes from source row 3.
    int sourceRow = topRowFirst ? height_ - 1 - y : y;
    std::memcpy(pixels_.data() + y * rowBytes, rgba + sourceRow * rowBytes, rowBytes);
  }
}

// A single rectangle covers all pending writes, so two distant pixels also publish what lies
// between them: (1, 1) and (5, 3) become the 5 by 3 block at (1, 1).
void Texture2D::MarkWritten(const RectInt& block) { pendingChange_ = pendingChange_.Union(block); }

// ---------------------------------------------------------------- publishing

void Texture2D::Apply() {
  // Writes through rawData() are not tracked: with nothing recorded, report the whole picture.
  Apply(pendingChange_.empty() ? pixelRect() : pendingChange_);
}

void Texture2D::Apply(const RectInt& changed) {
  lastAppliedChange_ = changed.Intersect(pixelRect());
  // Cleared even when `changed` is narrower, so a caller passing its own block must cover every
  // write it wants reported.
  pendingChange_ = {};
  gpuStale_ = true;
  // Several Apply() calls may come before an upload, so this block gathers them all, while
  // lastAppliedChange_ keeps just the latest.
  gpuDirty_ = gpuDirty_.Union(lastAppliedChange_);
  BumpVersion();
}

// Only the last published block is remembered. At version 7, a caller that saw 7 gets nothing, one
// that saw 6 gets that block, and one that saw 5 gets the whole picture.
RectInt Texture2D::ChangedSince(uint64_t seenVersion) const {
  if (seenVersion == version_) return {};
  if (seenVersion + 1 == version_) return lastAppliedChange_;
  return pixelRect();
}

// ---------------------------------------------------------------- read-back

Status Texture2D::ReadPixels(const RenderTexture& from, const RectInt& source, int destX, int destY) {
  return from.ReadPixels(source, *this, destX, destY);
}

Status Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
  // The local shared_ptr keeps the target alive until the read-back is done.
  std::shared_ptr<RenderTexture> target = RenderTexture::active();
  if (!target) {
    GraphicsDevice* device = GraphicsDevice::Require();
    if (!device) return Status::Fail("ReadPixels: no graphics device");
    target = device->screenTarget();
  }
  return target->ReadPixels(source, *this, destX, destY);
}

// ---------------------------------------------------------------- files

Result<std::shared_ptr<Texture2D>> Texture2D::LoadPNG(const std::string& path) {
  using Loaded = Result<std::shared_ptr<Texture2D>>;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return Loaded::Fail(path + ": cannot load the picture (" + IMG_GetError() + ")");
  // Asked before the conversion, since the RGBA32 surface has an alpha channel whatever the file
  // held. A palette or a colour key can also carry transparency, so a palette picture becomes
  // RGBA32 even if all its colours are opaque.
  const bool hasAlpha =
      loaded->format->Amask != 0 || loaded->format->palette != nullptr || SDL_HasColorKey(loaded) == SDL_TRUE;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the result is checked, so the failure path does not leak it.
  SDL_FreeSurface(loaded);
  if (!rgba) return Loaded::Fail(path + ": cannot convert the picture (" + SDL_GetError() + ")");

  auto texture = Create(rgba->w, rgba->h, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  SDL_LockSurface(rgba);
  std::vector<Color32> line(static_cast<size_t>(rgba->w));
  // Rows are copied one at a time because the surface's pitch may be larger than its width in
  // bytes.
  for (int y = 0; y < rgba->h; ++y) {
    // Files store the top row first; our row 0 is the bottom one.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->h - 1 - y) * rgba->pitch;
    std::memcpy(line.data(), row, line.size() * kRgbaBytes);  // Color32 is four bytes, r g b a
    texture->WriteRow(0, y, line);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->Apply();
  return texture;
}

// Writes the CPU pixels as they stand, including changes not yet applied.
Status Texture2D::SavePNG(const std::string& path) const {
  if (width_ == 0 || height_ == 0) return Status::Fail(path + ": cannot save an empty picture");
  const bool alpha = format_ == TextureFormat::RGBA32;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, alpha ? 32 : 24,
                                                        alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface) return Status::Fail(path + ": " + SDL_GetError());
  SDL_LockSurface(surface);
  const size_t rowBytes = static_cast<size_t>(width_) * bytesPerPixel();
  for (int y = 0; y < height_; ++y) {
    // Flips the rows back to top first and steps by the surface's pitch, which can include
    // padding: an RGB24 row of 5 pixels has 15 bytes of data, but SDL aligns it to 16.
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(height_ - 1 - y) * surface->pitch;
    std::memcpy(row, pixels_.data() + y * rowBytes, rowBytes);
  }
  SDL_UnlockSurface(surface);
  int failed = IMG_SavePNG(surface, path.c_str());
  // The surface is released before the outcome is examined, so both returns below leave nothing
  // behind.
  SDL_FreeSurface(surface);
  if (failed) return Status::Fail(path + ": cannot save the picture (" + IMG_GetError() + ")");
  return Status::Ok();
}

}  // namespace engine
