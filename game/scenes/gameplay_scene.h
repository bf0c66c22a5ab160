#pragma once
// The gameplay scene: the game manager's object (GameManager, SceneLevel, ScenePlayer) with the
// scene's one level, the modules, the window holder with the three windows, the gameplay camera
// and the persistent scene controller with its transition rig.
#include "engine/core/scene.h"

namespace scenes {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace scenes
