#pragma once
// The signed distance of a described shape (style_description.h) at a pixel of its picture:
// positive inside, in pixels. Steps combine in order: add is a union, subtract removes, intersect
// keeps the overlap. The distance of an ellipse is the usual first-order estimate, exact enough
// for soft edges of a few pixels.
#include <cstdint>
#include <glm/glm.hpp>

#include "tools/hair_baker/style_description.h"

class HairShape {
 public:
  HairShape(const ShapeDescription& description, int pictureSize, uint32_t seed);

  // At the centre of pixel (x, y).
  float Distance(int x, int y) const;
  // At a point in picture pixels.
  float Distance(glm::vec2 pixel) const;

 private:
  const ShapeDescription& description_;
  float size_;
  uint32_t seed_;
};
