/*
 * Appends quads and fans to a DrawItem and maps points between an element's laid-out position and
 * its turned one. The turning functions walk from the element up through its RectTransform
 * parents, rotating about each one's pivot and skipping those without a rotation. Going out starts
 * at the element, going in starts at the outermost parent with inverse rotations, so one undoes
 * the other.
 */
#include "engine/ui/ui_geometry.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace engine::ui_geometry {
namespace {

// A rect from x = 10 with width 20 puts p.x = 15 at t = 0.25, a quarter of the way from uvMin to
// uvMax. A side of zero length gives uvMin instead of dividing by zero.
glm::vec2 MapUv(glm::vec2 p, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) {
  glm::vec2 t{rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f,
              rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f};
  return uvMin + (uvMax - uvMin) * t;
}

uint32_t NextIndex(const DrawItem& item) { return static_cast<uint32_t>(item.vertices.size()); }

const glm::quat kUnturned{1.0f, 0.0f, 0.0f, 0.0f};

glm::vec2 PivotOf(const RectTransform& rt) {
  const RectTransform::Rect r = rt.WorldRect();
  return {r.x + rt.pivot.x * r.width, r.y + rt.pivot.y * r.height};
}

glm::vec2 Turn(const glm::quat& q, glm::vec2 pivot, glm::vec2 point) {
  return pivot + glm::vec2(q * glm::vec3(point - pivot, 0.0f));
}

// The cast gives null at the first parent that is not a RectTransform, which ends every walk up
// the chain.
const RectTransform* ParentRect(const RectTransform& rt) { return dynamic_cast<const RectTransform*>(rt.parent()); }

}  // namespace

void AddQuad(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) {
  // Taken before the vertices are added, so the indices stay right when the item already holds
  // geometry.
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
  // Each neighbouring pair of rim points makes one triangle: with c = 0 and three points these are
  // 0,1,2 and 0,2,3. The last point is not joined to the first, so a closed shape must repeat its
  // first point at the end of rim.
  for (uint32_t i = 0; i + 1 < rim.size(); ++i) {
    item.indices.push_back(c);
    item.indices.push_back(c + 1 + i);
    item.indices.push_back(c + 2 + i);
  }
}

bool IsTurned(const RectTransform& element) {
  for (const RectTransform* rt = &element; rt; rt = ParentRect(*rt))
    if (rt->localRotation() != kUnturned) return true;
  return false;
}

glm::vec2 TurnOut(const RectTransform& element, glm::vec2 point) {
  for (const RectTransform* rt = &element; rt; rt = ParentRect(*rt))
    if (rt->localRotation() != kUnturned) point = Turn(rt->localRotation(), PivotOf(*rt), point);
  return point;
}

glm::vec2 TurnIn(const RectTransform& element, glm::vec2 point) {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* rt = &element; rt; rt = ParentRect(*rt)) chain.push_back(rt);
  // Rotations about different pivots do not commute, so they must be undone in the reverse of the
  // order TurnOut applied them.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if ((*it)->localRotation() != kUnturned) point = Turn(glm::inverse((*it)->localRotation()), PivotOf(**it), point);
  return point;
}

void TurnOut(const RectTransform& element, DrawItem& item) {
  // Spares unturned elements a walk up the parents for every vertex.
  if (!IsTurned(element)) return;
  for (DrawVertex& v : item.vertices) v.position = glm::vec3(TurnOut(element, glm::vec2(v.position)), v.position.z);
}

}  // namespace engine::ui_geometry
