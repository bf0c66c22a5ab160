#pragma once
// The barbershop scene "Meta", loaded on top of the gameplay scene between levels: the scene's
// entry (MetaManager), the turning house with its build places and camera rig
// (meta_scene_house.h) and the interface with its windows (meta_scene_windows.h). Furnishing and
// cosmetic templates are registered with the game (meta_scene_models.h, cosmetic_templates.h).
#include "engine/core/scene.h"

namespace scenes {

void BuildMetaScene(engine::Scene& scene);

}  // namespace scenes
