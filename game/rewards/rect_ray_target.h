#pragma once
// RectRayTarget: keeps a 3D touch box over an interface picture, so a camera's ray through the
// point the player touches meets the box exactly where the picture is on the screen, whatever the
// screen's size and aspect. The chest room's chests are interface pictures; their touch boxes
// live on layer 18 and carry the Chest components that the room's rays look for.
//
// Each frame (and when enabled) the box is moved to the picture's screen centre at _depth in
// front of _camera and sized to its rectangle; it takes touches only while the picture is shown.
//
// Lifetime: the picture, the camera and the box are weak references.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider;
class Camera;
class RectTransform;
}  // namespace engine

class RectRayTarget : public engine::Behaviour {
 public:
  static constexpr float kDefaultDepth = 10.0f;
  static constexpr float kBoxThickness = 1.0f;  // along the view

  engine::Ref<engine::RectTransform> _follow;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::BoxCollider> _box;
  float _depth = kDefaultDepth;

  void OnEnable() override { Sync(); }
  void LateUpdate() override { Sync(); }
  void Sync();
};
