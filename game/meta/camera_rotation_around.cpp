/*
 * Moves a camera between its recorded overview pose and given points. Awake must have run first:
 * it stores the transform and pose that GoTo and ResetCamera use, and without a camera neither
 * moves anything but the house.
 */
#include "game/meta/camera_rotation_around.h"

#include "engine/base/static_registry.h"
#include "engine/tween/tweens.h"

engine::Ref<CameraRotationAround> CameraRotationAround::cameraRotationAround;
const bool CameraRotationAround::resetRegistered =
    engine::StaticRegistry::Register("CameraRotationAround", [] { cameraRotationAround.reset(); });

// Recorded when the rig is made, before any window starts and asks for the overview.
void CameraRotationAround::Awake() {
  (void)resetRegistered;
  if (engine::Camera* camera = _camera.get()) {
    _cameraTransform = camera->transform();
    _stdRot = camera->transform()->rotation();
    _stdPos = camera->transform()->position();
  }
  cameraRotationAround = this;
}

void CameraRotationAround::ResetCamera() {
  StopAllCoroutines();
  if (engine::Transform* camera = _cameraTransform.get()) {
    // A running tween would go on writing the transform and pull it off the restored pose.
    engine::Tweens::Kill(camera);
    camera->position(_stdPos);
    camera->rotation(_stdRot);
  }
  if (HouseRotation* house = _houseRotation.get()) house->StartRotating();
}

void CameraRotationAround::GoTo(engine::Transform* point) {
  // The house is handled before the point is checked, so a null point still affects it.
  if (HouseRotation* house = _houseRotation.get()) {
    house->SetBaseValue();
    house->ResetRot();
  }
  engine::Transform* camera = _cameraTransform.get();
  if (!camera || !point) return;
  engine::Tweens::Kill(camera);
  engine::Tweens::Move(camera, point->position(), kMoveSeconds);
  engine::Tweens::Rotate(camera, point->eulerAngles(), kMoveSeconds);
}
