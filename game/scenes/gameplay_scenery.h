#pragma once
// The gameplay scene's scenery, in the world behind the customer: the background that follows the
// level (ChangeBG), the bonus-level scenery (hidden until a bonus level starts) and the level's
// bounds (walls and floor that keep fallen hair on the screen).
#include "engine/core/game_object.h"

class Level;

namespace scenes {

void BuildBackground();
// Under the level: its bonus scenery and its bounds collider, set on the level.
void BuildLevelScenery(Level& level);

}  // namespace scenes
