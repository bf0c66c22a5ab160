#pragma once
// A picture sampled at the middle of each cell of a square grid, kept between reads: the player
// reads the hair before every stroke, and its pictures are large beside the grid and mostly the
// same as last time. Cell (x, y) reads the texel ((2x + 1) w / 2n, (2y + 1) h / 2n).
//
// Two ways to stay current, one per kind of picture:
// - Of(picture): a picture that may change anywhere. Sampled again unless it is the same texture
//   (id) at the same version, size and format: pictures publish their changes through Apply(),
//   which moves the version on, as the material composers rely on too.
// - Update(picture, changed): a copy the caller keeps current itself (a RenderTextureMirror),
//   where only the block `changed` may differ since the last call; only cells there are sampled.
//   A copy of a new size starts all false (a mirror reads the whole of it, unless the read failed).
#include <cstdint>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/rect.h"

namespace engine {
class Texture2D;
}

namespace app::autoplay {

class CellSamples {
 public:
  using Test = bool (*)(const engine::Color32&);
  CellSamples(int cells, Test test) : cells_(cells), test_(test) {}

  // All false for a null picture; an empty one reads as transparent black.
  const std::vector<bool>& Of(const engine::Texture2D* picture);
  const std::vector<bool>& Update(const engine::Texture2D& picture, const engine::RectInt& changed);

 private:
  struct Key {
    uint64_t id = 0, version = 0;
    int width = -1, height = -1, format = -1;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const engine::Texture2D* picture);
  void Sample(const engine::Texture2D& picture, const engine::RectInt& block);

  int cells_;
  Test test_;
  bool known_ = false;
  Key key_;
  std::vector<bool> samples_;
};

}  // namespace app::autoplay
