/*
 * Turns a sprite into one world-space quad; drawing and bounds share WorldCorners(), so both
 * follow the same flips and transform.
 */
#include "engine/graphics/sprite_renderer.h"

#include <utility>

#include "engine/core/transform.h"

namespace engine {

// Needs a sprite: both callers check for null first.
void SpriteRenderer::WorldCorners(glm::vec3 (&corners)[4]) const {
  glm::vec2 lo = sprite_->localMin(), hi = sprite_->localMax();
  // Flipping mirrors the picture around the pivot.
  if (flipX_) lo.x = -lo.x, hi.x = -hi.x;
  // With a pivot of 0.25 and a height of 2, lo.y and hi.y go from -0.5 and 1.5 to 0.5 and -1.5.
  if (flipY_) lo.y = -lo.y, hi.y = -hi.y;
  const glm::mat4 toWorld = transform()->localToWorldMatrix();
  const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f));
}

void SpriteRenderer::EmitDrawItems(const DrawContext& /*context*/, std::vector<DrawItem>& out) {
  if (!sprite_ || !sprite_->texture()) return;
  glm::vec3 corners[4];
  WorldCorners(corners);
  const glm::vec2 a = sprite_->uvMin(), b = sprite_->uvMax();
  DrawItem item;
  item.texture = MaterialTexture(sprite_->texture());
  item.blend = MaterialBlend();
  item.cull = MaterialCull();
  // Texture coordinates keep the corners' order, so swapped corners alone mirror the picture.
  item.AddQuad(corners, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}, VertexColor(color_));
  // Depth is sorted by the pivot's position, not the quad's centre.
  item.sortPoint = transform()->position();
  out.push_back(std::move(item));
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return {transform()->position(), transform()->position()};
  glm::vec3 corners[4];
  WorldCorners(corners);
  // Starting from a real corner keeps the world origin out of the box.
  Bounds b{corners[0], corners[0]};
  for (const glm::vec3& c : corners) {
    b.min = glm::min(b.min, c);
    b.max = glm::max(b.max, c);
  }
  return b;
}

}  // namespace engine
