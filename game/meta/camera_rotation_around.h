#pragma once
// CameraRotationAround: the barbershop's camera rig. At start it records the camera's pose (the
// overview). GoTo stops the house where it stands and moves the camera to a build place's camera
// root in one second; ResetCamera puts it back at the overview and sets the house turning again.
//
// Lifetime: cameraRotationAround is a weak reference, null once the scene has gone (reset between
// tests). The camera's tweens target its transform.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "game/meta/house_rotation.h"

class CameraRotationAround : public engine::Behaviour {
 public:
  static engine::Ref<CameraRotationAround> cameraRotationAround;
  static constexpr float kMoveSeconds = 1.0f;

  // --- scene content
  engine::Ref<engine::Camera> _camera;
  engine::Ref<HouseRotation> _houseRotation;  // may be none

  // --- state
  engine::Ref<engine::Transform> _cameraTransform;
  glm::quat _stdRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _stdPos{0.0f};

  void ResetCamera();
  void GoTo(engine::Transform* point);

  void Awake() override;

 private:
  static const bool resetRegistered;
};
