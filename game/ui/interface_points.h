#pragma once
// Where interface elements are in the world: effects that start from a button or fly to a
// counter live in the world, seen by the interface-effects camera (an OverlayCamera drawn over
// the windows), while the elements live on a canvas. These map one to the other.
//
// FollowInterfaceElement keeps a world object on an element's centre (the coins' force field on
// the money counter), whatever the window's size.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"

namespace interface_points {

// The element's centre as it shows on the screen, in screen pixels (lower-left origin).
glm::vec2 ScreenPointOf(const engine::RectTransform& element);
// The world point the camera sees at the element's centre, `depth` world units in front of it.
glm::vec3 WorldPointOf(const engine::RectTransform& element, const engine::Camera& camera, float depth);

}  // namespace interface_points

class FollowInterfaceElement : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> element;
  engine::Ref<engine::Camera> camera;
  float depth = 20.0f;  // world units in front of the camera

  void LateUpdate() override { Follow(); }
  void Follow();
};
