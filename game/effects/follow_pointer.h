#pragma once
// FollowPointer: keeps a world object under the primary pointer, `depth` world units in front of
// a camera (an effect that trails the finger). Without a camera it stays where it is.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

class FollowPointer : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> camera;
  float depth = 10.0f;  // world units in front of the camera

  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
};
