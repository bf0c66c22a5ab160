/*
 * Converts an interface element's centre to screen pixels and then to a world point at a given
 * camera depth; Follow writes that point to its own object's position.
 */
#include "game/ui/interface_points.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_geometry.h"

namespace interface_points {

glm::vec2 ScreenPointOf(const engine::RectTransform& element) {
  const engine::RectTransform::Rect rect = element.WorldRect();
  const glm::vec2 centre = engine::ui_geometry::TurnOut(element, rect.center());
  engine::Canvas* canvas = engine::Canvas::RootOf(*element.gameObject());
  // Without a root canvas the centre is returned unconverted.
  return canvas ? canvas->CanvasToScreen(centre) : centre;
}

glm::vec3 WorldPointOf(const engine::RectTransform& element, const engine::Camera& camera, float depth) {
  return camera.ScreenToWorldPoint(glm::vec3(ScreenPointOf(element), depth));
}

}  // namespace interface_points

void FollowInterfaceElement::Follow() {
  const engine::RectTransform* target = element.get();
  const engine::Camera* view = camera.get();
  // If either reference is gone, the object stays where it was last placed.
  if (target && view) transform()->position(interface_points::WorldPointOf(*target, *view, depth));
}
