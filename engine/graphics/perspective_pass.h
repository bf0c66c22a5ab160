#pragma once
// How a perspective camera draws: what it sees is 3D, so surfaces hide each other pixel by pixel.
// Its items' triangles are clipped against the near and far planes (a floor that starts behind
// the camera is cut at the near plane, not dropped) and a guard band round the view, faces are culled as each item's
// CullMode asks, and everything is drawn on the CPU with a depth buffer (rasterizer.h): opaque surfaces first, writing
// depth, then see-through ones (blended, or with transparent vertex colours or texels) from the farthest triangle to
// the nearest, testing depth without writing it, so they blend over whatever lies behind them. The finished viewport is
// then copied into the target.
//
// A frame pays only for what changed: when the camera clears and neither it nor anything it draws
// changed since its last render (same view, same vertices, colours, textures and their content),
// its last picture is copied again without drawing a triangle.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/draw_item.h"
#include "engine/graphics/rect.h"

namespace engine {

class Painter;
class RenderTexture;
class Texture2D;

struct PerspectiveView {
  glm::mat4 toCamera{1.0f};  // world to camera space: x right, y up, z forward
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float tanHalfFieldOfView = 1.0f;
  float aspect = 1.0f;
  Rect viewportPixels;   // in target pixels
  RectInt viewportClip;  // the same, whole pixels: the part of the target drawn
};

// Draws `items` (world space, in the camera's order) into the viewport of `target`: over
// `background` when `clear`, else over what the target shows. `frame` is the camera's own picture
// of the finished viewport and `frameKey` what it was drawn from, both kept between renders.
// Returns whether triangles were drawn (false: the kept picture was copied again).
bool DrawPerspective(const PerspectiveView& view, const std::vector<const DrawItem*>& items, bool clear,
                     const Color& background, const std::shared_ptr<RenderTexture>& target,
                     std::shared_ptr<Texture2D>& frame, uint64_t& frameKey);

}  // namespace engine
