/*
 * Joins the pointer's screen position with depth and has the camera turn the three into the
 * object's world position.
 */
#include "game/effects/follow_pointer.h"

#include "engine/core/input.h"
#include "engine/core/transform.h"

void FollowPointer::Follow() {
  const engine::Camera* view = camera.get();
  if (!view) return;
  const glm::vec2 pointer = engine::Input::mousePosition();
  transform()->position(view->ScreenToWorldPoint(glm::vec3(pointer, depth)));
}
