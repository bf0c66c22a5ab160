#pragma once
// The barbershop's 3D part: the camera rig, the light, the turning house with its see-through
// walls, the build places (with what stands there at first) and the builder that furnishes them.
#include "engine/graphics/camera.h"
#include "game/meta/camera_rotation_around.h"
#include "game/meta/meta_builder.h"

namespace meta_scene {

struct House {
  engine::Camera* camera = nullptr;
  CameraRotationAround* rig = nullptr;
  MetaBuilder* builder = nullptr;
};

House BuildHouse();

}  // namespace meta_scene
