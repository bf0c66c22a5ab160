#include "app/autoplay/cell_samples.h"

#include <span>

#include "engine/graphics/texture2d.h"

namespace app::autoplay {

CellSamples::Key CellSamples::KeyOf(const engine::Texture2D* picture) {
  if (!picture) return {};
  return {picture->id(), picture->version(), picture->width(), picture->height(), static_cast<int>(picture->format())};
}

const std::vector<bool>& CellSamples::Of(const engine::Texture2D* picture) {
  const Key key = KeyOf(picture);
  if (known_ && key == key_) return samples_;
  known_ = true;
  key_ = key;
  samples_.assign(static_cast<size_t>(cells_ * cells_), false);
  if (picture) Sample(*picture, picture->pixelRect());
  return samples_;
}

const std::vector<bool>& CellSamples::Update(const engine::Texture2D& picture, const engine::RectInt& changed) {
  // The identity and version of a kept copy say nothing; its size does.
  const Key size{0, 0, picture.width(), picture.height(), static_cast<int>(picture.format())};
  // A copy of a new size holds nothing known yet: its samples start false, and a copy that could
  // not be read (an empty block) reads as nothing rather than as its cleared pixels.
  if (!known_ || size != key_) {
    known_ = true;
    key_ = size;
    samples_.assign(static_cast<size_t>(cells_ * cells_), false);
  }
  Sample(picture, changed);
  return samples_;
}

void CellSamples::Sample(const engine::Texture2D& picture, const engine::RectInt& block) {
  const int w = picture.width(), h = picture.height(), n = cells_;
  if (w == 0 || h == 0) {
    // An empty picture reads as transparent black everywhere.
    samples_.assign(samples_.size(), test_(engine::Color32(0, 0, 0, 0)));
    return;
  }
  if (block.empty()) return;
  const bool alpha = picture.format() == engine::TextureFormat::RGBA32;
  const size_t bytes = static_cast<size_t>(picture.bytesPerPixel());
  constexpr uint8_t kOpaque = 255;
  for (int y = 0; y < n; ++y) {
    const int py = (2 * y + 1) * h / (2 * n);
    if (py < block.y || py >= block.yMax()) continue;
    const std::span<const uint8_t> row = picture.RowBytes(py);
    for (int x = 0; x < n; ++x) {
      const int px = (2 * x + 1) * w / (2 * n);
      if (px < block.x || px >= block.xMax()) continue;
      const uint8_t* p = row.data() + static_cast<size_t>(px) * bytes;
      samples_[static_cast<size_t>(y * n + x)] = test_(engine::Color32(p[0], p[1], p[2], alpha ? p[3] : kOpaque));
    }
  }
}

}  // namespace app::autoplay
