#pragma once
// The barbershop's interface: its canvas with the 3D picture at the bottom, the money counter and
// the four windows (main, upgrades, collection, wheel), registered with the window manager.
#include "engine/graphics/camera.h"

namespace meta_scene {

void BuildWindows(engine::Camera* camera);

}  // namespace meta_scene
