#pragma once
// The gameplay scene: the game manager's object (GameManager, SceneLevel, ScenePlayer) with the
// scene's one level (its bonus scenery and bounds), the modules, the windows and the loading
// screen (gameplay_windows.h), the gameplay camera with the background behind the customer
// (gameplay_scenery.h) and the persistent scene controller with its transition rig.
#include "engine/core/scene.h"

namespace scenes {

void BuildGameplayScene(engine::Scene& scene);

}  // namespace scenes
