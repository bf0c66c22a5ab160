#pragma once
// The barbershop scene "Meta", loaded on top of the gameplay scene between levels. Stand-in: for
// now it holds its camera, a backdrop (the shop with its sign) that covers the level underneath, a
// title and the play button that takes the player back to the level.
#include "engine/core/scene.h"

namespace scenes {

void BuildMetaScene(engine::Scene& scene);

}  // namespace scenes
