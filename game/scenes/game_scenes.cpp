/*
 * Ties each scene's name and build index to the function that builds it, which has to happen
 * before a scene is loaded by name.
 */
#include "game/scenes/game_scenes.h"

#include "engine/core/scene.h"
#include "game/framework/scene_controller.h"
#include "game/scenes/gameplay_scene.h"
#include "game/scenes/meta_scene.h"

void RegisterGameScenes() {
  engine::SceneManager::Register(scenes::kGameplaySceneName, scenes::BuildGameplayScene, scenes::kGameplayBuildIndex);
  engine::SceneManager::Register(SceneController::kMetaSceneName, scenes::BuildMetaScene,
                                 SceneController::kMetaBuildIndex);
}
