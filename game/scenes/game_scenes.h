#pragma once
// The game's scenes, registered with the engine's scene manager:
//   "Gameplay" (build index 0): the level scene the program starts;
//   "Meta"     (build index 1): the barbershop scene, loaded on top between levels.
// Warning: the scene controller unloads build index 1 when it finds a leftover second scene, and
// loads "Meta" by name (SceneController::kMetaSceneName).
#include <string>

namespace scenes {

inline const std::string kGameplaySceneName = "Gameplay";
inline constexpr int kGameplayBuildIndex = 0;

}  // namespace scenes

// Registers both scenes; start the game with engine::SceneManager::LoadScene(scenes::kGameplaySceneName).
void RegisterGameScenes();
