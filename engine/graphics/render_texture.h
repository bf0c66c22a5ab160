#pragma once
// A GPU render target of a fixed size (an SDL target texture, RGBA 8 bits per channel). Cameras
// with a targetTexture draw into it; a Painter can draw into it directly; it can be drawn like any
// texture. Its pixels live on the GPU: ReadBack() keeps a CPU copy that is refreshed only when
// the texture has been drawn into since the last read.
//
// Creating one needs no device; the GPU side is made on first use (opening a windowless device
// if none is open, see graphics_device.h). When the device goes away the content is lost and
// the texture comes back cleared to transparent black.
//
// RenderTexture::active() is the target that Texture2D::ReadPixels reads from (null: the screen).
#include <memory>

#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

namespace engine {

class Texture2D;

class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = {});

  // --- the current read target (reset between tests)
  static const std::shared_ptr<RenderTexture>& active();
  static void active(std::shared_ptr<RenderTexture> target);

  // --- content
  // Fills the whole texture with one colour now.
  void Clear(const Color& color);
  // Marks the content as drawn (bumps version); painters and cameras call it after drawing.
  void MarkDrawn();

  // --- CPU read-back
  // The pixels as of the last draw, lower-left origin, RGBA32. Reads from the GPU only when the
  // texture was drawn into since the previous read.
  const Texture2D& ReadBack() const;
  // Compares each refreshed read-back with the previous one, so a caller that last saw the
  // version of the previous read learns the exact changed block; otherwise the whole texture.
  RectInt ChangedSince(uint64_t seenVersion) const override;

 private:
  friend class detail::GpuAccess;
  struct ReadCache;
  std::unique_ptr<ReadCache> read_;
};

}  // namespace engine
