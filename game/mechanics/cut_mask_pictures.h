#pragma once
// The two pictures of the cutting pipeline, shared the way editor assets are: the trimming module
// owns them (TrimmingManager::renderTexture, TrimmingManager::TrimmedZone), the customer's core
// camera draws the trail into the mask, and the hair materials read both.
//
// Lifetime: made on first use and kept until the static reset between tests (engine::
// StaticRegistry), which drops them; holders keep the pictures they already took.
#include <memory>

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

class CutMaskPictures {
 public:
  // Pixels per side of both pictures: one mask pixel per texel of the 256 x 256 hair pictures
  // (warning: coupled to the hair picture size of assets/Hair/).
  static constexpr int kSize = 256;

  // The cut mask: the core camera clears it to opaque white and draws the trail into it.
  static const std::shared_ptr<engine::RenderTexture>& Mask();
  // The frozen cut mask; opaque white until the colour stage freezes the cut into it.
  static const std::shared_ptr<engine::Texture2D>& TrimmedZone();
};
