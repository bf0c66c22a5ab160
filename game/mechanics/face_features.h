#pragma once
// The picture of the face features (eyes, brows, nose, mouth, ears, cheeks, the shadow under the
// chin), painted from the same HeadShape as the head mesh and laid over the bounding box of the
// head (the mesh's texture coordinates). Transparent where the skin shows: it is drawn over the
// head's skin, whatever the customer's skin colour.
#include <memory>

#include "engine/graphics/color.h"
#include "game/mechanics/head_shape.h"

namespace engine {
class Texture2D;
}

struct FacePalette {
  engine::Color eyeWhite{0.98f, 0.97f, 0.95f, 1.0f};
  engine::Color iris{0.36f, 0.23f, 0.13f, 1.0f};
  engine::Color pupil{0.06f, 0.05f, 0.05f, 1.0f};
  engine::Color highlight{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color outline{0.17f, 0.10f, 0.08f, 1.0f};  // eye outlines, lash line, nostrils
  engine::Color brow{0.14f, 0.09f, 0.06f, 1.0f};     // dark enough to read on every skin
  engine::Color lips{0.80f, 0.38f, 0.38f, 0.60f};
  engine::Color mouthLine{0.30f, 0.05f, 0.06f, 1.0f};
  engine::Color blush{0.95f, 0.40f, 0.40f, 0.22f};
  engine::Color shadow{0.30f, 0.14f, 0.08f, 0.30f};  // chin, nose, inner ear, the head's rim
};

// A new picture of `width` x `height` pixels.
std::shared_ptr<engine::Texture2D> PaintFaceFeatures(const HeadShape& shape, int width, int height,
                                                     const FacePalette& palette = {});
