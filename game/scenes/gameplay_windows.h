#pragma once
// The gameplay scene's interface: the window canvas with the in-level window, the menu (title,
// level strip, tap prompt, bonus banner) and the result window, the event system, and the loading
// screen shown over everything while the app starts.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace scenes {

// The windows' holder (the canvas); every window starts hidden (the UIController sees to it).
engine::Transform* BuildWindows();
// The loading screen's root; the level runner hides it when the first level starts.
engine::GameObject* BuildPreloader();

}  // namespace scenes
