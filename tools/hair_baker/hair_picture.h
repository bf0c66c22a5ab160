#pragma once
// Paints the pictures of one look of a style: the hair as grown (RGBA: shaded strands with a
// soft, ragged edge, transparent where there is no hair) and the ordered look, which is the very
// same texels inside the ordered shape with a neater edge, so a cut can reach it exactly.
#include <memory>

#include "engine/graphics/texture2d.h"
#include "tools/hair_baker/style_description.h"

struct HairPictures {
  std::shared_ptr<engine::Texture2D> grown;
  // Haircut styles only (null otherwise): alpha never above the grown hair's, colour the same.
  std::shared_ptr<engine::Texture2D> ordered;
};

HairPictures PaintHair(const StyleDescription& style, const LookDescription& look);
