#include "game/meta/meta_manager.h"

#include "engine/base/static_registry.h"
#include "game/framework/scene_controller.h"

engine::Ref<MetaManager> MetaManager::metaManager;
const bool MetaManager::resetRegistered = engine::StaticRegistry::Register("MetaManager", [] { metaManager.reset(); });

void MetaManager::Awake() {
  (void)resetRegistered;
  metaManager = this;
}

void MetaManager::Start() { SceneController::InvokeSceneLoaded(); }

void MetaManager::OnDestroy() { SceneController::InvokeSceneLoaded(); }

void MetaManager::GoToGamePlay() {
  // A second press before the scene has gone would unload it twice and arm a bonus countdown twice.
  if (!SceneController::metaOpen) return;
  if (SceneController* controller = SceneController::sceneManager.get()) controller->LoadGameplay();
}
