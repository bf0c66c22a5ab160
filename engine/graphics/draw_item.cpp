/*
 * Appends quads to a draw item as indexed triangles and finds the middle of the box around its
 * vertices, whether or not an index uses them.
 */
#include "engine/graphics/draw_item.h"

namespace engine {

void DrawItem::AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], Color32 color) {
  auto base = static_cast<uint32_t>(vertices.size());
  // With six listed vertices the indices first become 0 to 5; without them the quad's own six
  // would be the only indices and the older triangles would no longer be drawn.
  if (indices.empty() && !vertices.empty()) {
    // Turn the existing triangle list into indexed form before mixing in indexed quads.
    for (uint32_t i = 0; i < base; ++i) indices.push_back(i);
  }
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

glm::vec3 DrawItem::BoundsCenter() const {
  if (vertices.empty()) return glm::vec3(0.0f);
  glm::vec3 lo = vertices.front().position, hi = lo;
  for (const DrawVertex& v : vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return (lo + hi) * 0.5f;
}

}  // namespace engine
