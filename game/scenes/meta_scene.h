#pragma once
// The barbershop scene "Meta", loaded on top of the gameplay scene between levels. For now it
// holds its camera, a title and the play button that takes the player back to the level.
#include "engine/core/scene.h"

namespace scenes {

void BuildMetaScene(engine::Scene& scene);

}  // namespace scenes
