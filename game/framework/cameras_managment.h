#pragma once
// CamerasManagment: the gameplay cameras, switched off while the meta scene is open.
// Lifetime: the cameras are weak references into the scene (destroyed ones are skipped); the
// cached instance is a weak reference, found again when empty or destroyed, and reset between
// tests.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

class CamerasManagment : public engine::Behaviour {
 public:
  // The component of the loaded scenes, cached; null when there is none.
  static CamerasManagment* Instance();

  // Activates (on) or deactivates the object of every camera in Cameras.
  void TurnCameras(bool on);

  // --- scene content
  std::vector<engine::Ref<engine::Camera>> Cameras;  // the gameplay cameras

 private:
  static engine::Ref<CamerasManagment> _instance;
  static const bool resetRegistered;
};
