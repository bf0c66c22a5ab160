#pragma once
// Outlines of the opaque part of a picture, for colliders that follow a sprite's shape.
//
// Pixel (x, y) covers the square [x, x+1] x [y, y+1]; row 0 is the bottom row (texture
// convention, y up). Outlines run along pixel edges: solid regions counter-clockwise, holes
// clockwise. Pixels that touch only at a corner belong to separate regions.
#include <cstdint>
#include <vector>

#include "engine/physics/polygon_tools.h"

namespace engine {

// A view of one byte of alpha per pixel, row-major, bottom row first. Does not own the bytes.
struct AlphaImage {
  int width = 0;
  int height = 0;
  const uint8_t* alpha = nullptr;  // width * height bytes

  bool valid() const { return width > 0 && height > 0 && alpha != nullptr; }
  uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

namespace polygon {

// Every boundary loop of the pixels whose alpha is above threshold, in pixel units.
std::vector<Outline> TraceAlphaOutlines(const AlphaImage& image, uint8_t threshold);

// Douglas-Peucker on a closed outline: keeps the points needed to stay within tolerance of the
// original. Returns an empty outline when nothing with area is left.
Outline SimplifyClosed(const Outline& outline, float tolerance);

}  // namespace polygon
}  // namespace engine
