/*
 * Gives access to the scene's camera list through a cached weak reference and switches the listed
 * cameras together.
 */
#include "game/framework/cameras_managment.h"

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

engine::Ref<CamerasManagment> CamerasManagment::_instance;
const bool CamerasManagment::resetRegistered =
    engine::StaticRegistry::Register("CamerasManagment", [] { _instance.reset(); });

CamerasManagment* CamerasManagment::Instance() {
  // A failed search leaves the cache empty, so the next call searches again; without a current
  // world no search is made.
  if (!_instance && engine::World::HasCurrent()) _instance = engine::FindObjectOfType<CamerasManagment>();
  return _instance.get();
}

void CamerasManagment::TurnCameras(bool on) {
  for (const auto& camera : Cameras) {
    if (camera) camera->gameObject()->SetActive(on);
  }
}
