#pragma once
// A picture kept in CPU memory with a lazily uploaded GPU copy. Pixel (0, 0) is the lower left
// corner; rows run upwards. Textures are assets shared through std::shared_ptr.
//
//   auto tex = Texture2D::Create(64, 64);
//   tex->SetPixel(3, 4, Color::red());
//   tex->Apply();  // the next draw uploads it
//
// Pixel writes change the CPU copy at once; Apply() publishes them: it bumps version() (which
// composers watch) and marks the GPU copy stale so it is uploaded the next time it is drawn.
// Reads outside the texture clamp to the nearest edge pixel; writes outside it are ignored.
//
// Many pixels at a time: ReadRow/WriteRow copy a run of a row with one bounds check, and
// RowBytes() gives a row's bytes in place (untracked: MarkChanged what you wrote).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

namespace engine {

enum class TextureFormat {
  RGBA32,  // 4 bytes per pixel: r, g, b, a
  RGB24,   // 3 bytes per pixel: r, g, b; alpha reads as 1
};

class RenderTexture;

class Texture2D final : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D() override;
  static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                           std::string name = {});
  // A deep copy of the CPU pixels (no GPU copy), for instancing a picture.
  std::shared_ptr<Texture2D> Clone() const;

  // --- format and size
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 3; }
  // New size and format; pixels become transparent black (opaque black for RGB24).
  void Reinitialize(int width, int height, TextureFormat format);
  void Reinitialize(int width, int height) { Reinitialize(width, height, format_); }

  // --- single pixels
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  void SetPixel(int x, int y, const Color32& color);
  // Bilinear sample at normalised coordinates (0..1 from the lower left corner).
  Color GetPixelBilinear(float u, float v) const;

  // --- blocks, row by row from the lower left corner of the block
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  void SetPixels(const std::vector<Color>& colors);  // the whole texture; size must match
  void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  std::vector<Color32> GetPixels32() const;
  std::vector<Color32> GetPixels32(int x, int y, int blockWidth, int blockHeight) const;
  void SetPixels32(const std::vector<Color32>& colors);
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors);
  // Fills every pixel with one colour.
  void Fill(const Color32& color);
  // True when every pixel is fully opaque (always for RGB24), so drawing can skip blending; worked
  // out once per version, so writes not yet applied may not be seen.
  bool opaque() const;

  // --- rows: runs of pixels with one bounds check, for loops over whole blocks
  // Copies pixels [x, x + out.size()) of row y into `out`; entries outside the texture are left
  // as they are.
  void ReadRow(int x, int y, std::span<Color32> out) const;
  // Writes `pixels` to [x, x + pixels.size()) of row y (tracked like SetPixel); the part outside
  // the texture is ignored.
  void WriteRow(int x, int y, std::span<const Color32> pixels);
  // The bytes of row y in place: width() pixels of bytesPerPixel() bytes in format order; empty
  // outside the texture. Writes through it are not tracked: MarkChanged() the block written.
  std::span<const uint8_t> RowBytes(int y) const;
  std::span<uint8_t> RowBytes(int y);
  // Records that `block` was written behind the texture's back (RowBytes, rawData), so the next
  // Apply() reports and uploads just the blocks recorded.
  void MarkChanged(const RectInt& block) { MarkWritten(block.Intersect(pixelRect())); }

  // --- raw bytes (format order, rows from the bottom); call Apply() after writing
  const std::vector<uint8_t>& rawData() const { return pixels_; }
  std::vector<uint8_t>& rawData() { return pixels_; }
  // Replaces size and pixels with RGBA bytes; `topRowFirst` for images stored top-down (SDL, files).
  void LoadRawRGBA(const uint8_t* rgba, int width, int height, bool topRowFirst);

  // --- publishing
  // Bumps version() and marks the GPU copy stale. `changed` narrows what composers are told
  // changed; by default it is every pixel written through Set* since the last Apply.
  void Apply();
  void Apply(const RectInt& changed);
  RectInt ChangedSince(uint64_t seenVersion) const override;

  // --- read-back from the GPU (see render_texture.h for who owns what)
  // Copies `source` (pixels of `from`, lower-left origin) to (destX, destY) of this texture,
  // exactly. Parts outside either texture are skipped. Call Apply() to draw the result.
  Status ReadPixels(const RenderTexture& from, const RectInt& source, int destX, int destY);
  // The same from the active render target (RenderTexture::active()), or from the screen target
  // when none is active.
  Status ReadPixels(const RectInt& source, int destX, int destY);

  // --- files
  // Loads a PNG (RGBA32, or RGB24 when the file has no alpha); the error names the file.
  static Result<std::shared_ptr<Texture2D>> LoadPNG(const std::string& path);
  Status SavePNG(const std::string& path) const;

 private:
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * bytesPerPixel(); }
  void MarkWritten(const RectInt& block);

  TextureFormat format_;
  std::vector<uint8_t> pixels_;
  RectInt pendingChange_;      // written through Set* since the last Apply
  RectInt lastAppliedChange_;  // what the last Apply published
  bool gpuStale_ = true;
  RectInt gpuDirty_;
  mutable uint64_t opaqueVersion_ = 0;  // version opaque_ was worked out for; 0: never
  mutable bool opaque_ = false;         // applied since the last upload; the upload sends only this block
  friend class detail::GpuAccess;
};

}  // namespace engine
