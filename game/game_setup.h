#pragma once
// What the program calls to run the game: register everything the game defines (scenes, object
// templates, material composers), start the first scene, and check the content.
#include <string>
#include <vector>

namespace game {

// Scenes, templates and composers; call once before StartGame or CheckContent.
void RegisterGame();
// Loads the gameplay scene; its game manager starts the first level.
void StartGame();
// One message per content fault; empty when the assets are sound.
std::vector<std::string> CheckContent();

}  // namespace game
