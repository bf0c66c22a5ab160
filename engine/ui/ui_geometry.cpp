#include "engine/ui/ui_geometry.h"

namespace engine::ui_geometry {
namespace {

glm::vec2 MapUv(glm::vec2 p, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) {
  glm::vec2 t{rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f,
              rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f};
  return uvMin + (uvMax - uvMin) * t;
}

uint32_t NextIndex(const DrawItem& item) { return static_cast<uint32_t>(item.vertices.size()); }

}  // namespace

void AddQuad(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) {
  uint32_t base = NextIndex(item);
  item.vertices.push_back({{rect.x, rect.y, 0.0f}, color, uvMin});
  item.vertices.push_back({{rect.xMax(), rect.y, 0.0f}, color, {uvMax.x, uvMin.y}});
  item.vertices.push_back({{rect.xMax(), rect.yMax(), 0.0f}, color, uvMax});
  item.vertices.push_back({{rect.x, rect.yMax(), 0.0f}, color, {uvMin.x, uvMax.y}});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) item.indices.push_back(base + i);
}

void AddFan(DrawItem& item, glm::vec2 center, const std::vector<glm::vec2>& rim, Color32 color, const Rect& rect,
            glm::vec2 uvMin, glm::vec2 uvMax) {
  if (rim.size() < 2) return;
  uint32_t c = NextIndex(item);
  item.vertices.push_back({{center, 0.0f}, color, MapUv(center, rect, uvMin, uvMax)});
  for (glm::vec2 p : rim) item.vertices.push_back({{p, 0.0f}, color, MapUv(p, rect, uvMin, uvMax)});
  for (uint32_t i = 0; i + 1 < rim.size(); ++i) {
    item.indices.push_back(c);
    item.indices.push_back(c + 1 + i);
    item.indices.push_back(c + 2 + i);
  }
}

}  // namespace engine::ui_geometry
