#pragma once
// The common base of pictures that can be drawn: CPU textures (Texture2D) and render targets
// (RenderTexture). Materials, draw items and composers refer to either through this base.
//
// Versions: version() moves on whenever the drawn content changes (Texture2D::Apply, a draw into a
// RenderTexture). Composers and caches remember the version they last saw and ask ChangedSince()
// for the region that differs since then.
//
// GPU copies belong to the graphics device and die with it; a texture outlives any device and
// rebuilds its GPU copy on the next draw (a render texture comes back cleared).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/rect.h"

namespace engine {

namespace detail {
struct GpuTexture;  // the SDL texture behind a Texture, defined in the device's private header
class GpuAccess;    // the device's door to GPU copies
}  // namespace detail

// How the GPU samples a texture: exact texels, or bilinear blending.
enum class FilterMode { Point, Bilinear };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // --- identity and size
  std::string name;
  // Unique in the process, unlike an address that a later texture may reuse.
  uint64_t id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  RectInt pixelRect() const { return {0, 0, width_, height_}; }

  // --- sampling
  FilterMode filterMode() const { return filterMode_; }
  void filterMode(FilterMode mode);

  // --- change tracking
  uint64_t version() const { return version_; }
  // The pixels that changed since the content had `seenVersion`: empty when nothing changed, the
  // whole texture when the change is not known more precisely.
  virtual RectInt ChangedSince(uint64_t seenVersion) const;

 protected:
  Texture(int width, int height);
  void BumpVersion() { ++version_; }

  int width_ = 0;
  int height_ = 0;
  FilterMode filterMode_ = FilterMode::Point;
  uint64_t version_ = 1;
  uint64_t id_;
  // GPU copy, built lazily by the device; null until first drawn or after the device went away.
  mutable std::unique_ptr<detail::GpuTexture> gpu_;

 private:
  friend class detail::GpuAccess;
};

}  // namespace engine
