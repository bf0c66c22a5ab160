/*
 * Runs the gameplay scene from the engine's lifecycle calls. Awake restores the saved switches,
 * then ModuleInit prepares level 0 and enters the level loop. That loop is a chain of callbacks:
 * ShowScenePlayer gives SceneLevel a function that calls ShowScenePlayer again. Modules are found
 * by id string and cast to the class expected, so callers must test the result for null.
 */
#include "game/framework/game_manager.h"

#include "engine/base/static_registry.h"
#include "engine/core/time.h"
#include "engine/store/store.h"
#include "engine/tween/tween_manager.h"
#include "game/effects/settings_logic.h"
#include "game/effects/vfx_controller.h"
#include "game/framework/log_messager.h"
#include "game/framework/ui_controller.h"
#include "game/level/level.h"
#include "game/level/level_builder.h"
#include "game/level/scene_level.h"
#include "game/level/scene_player.h"
#include "game/mechanics/flicker_controller.h"
#include "game/services/sdk_events.h"

engine::Event<float> GameManager::OnUpdate;
bool GameManager::playing = false;
// The event and the flag are statics that outlive any one manager, so the reset has to drop both.
const bool GameManager::resetRegistered = engine::StaticRegistry::Register("GameManager", [] {
  OnUpdate.Clear();
  playing = false;
});

::LevelBuilder* GameManager::LevelBuilder() const { return dynamic_cast<::LevelBuilder*>(GetModule("LevelBuilder")); }

// A dynamic_cast of null is null, so a missing module and one of another class look the same to
// the caller.
QUELM::UI::UIController* GameManager::UIController() const {
  return dynamic_cast<QUELM::UI::UIController*>(GetModule("UIController"));
}

::VFXController* GameManager::VFXController() const {
  return dynamic_cast<::VFXController*>(GetModule("VFXController"));
}

::FlickerController* GameManager::FlickerController() const {
  return dynamic_cast<::FlickerController*>(GetModule("FlickerController"));
}

void GameManager::setVFX(glm::vec3 position, VFXtypes::VFXTypes type) const {
  if (::VFXController* vfx = VFXController()) vfx->SetVFX(position, type);
}

void GameManager::Awake() {
  // The tweening library: installing this world's manager is its whole set-up. Its tweens are
  // always "safe" (a destroyed target kills its tween) and it has no recycling switch.
  engine::TweenManager::ForCurrentWorld();
  SDKEvents::StartGame(engine::Clock::UtcNow());
  // Both switches default to on.
  SettingsLogic::sound = engine::Prefs::GetInt(SettingsLogic::_sound, SettingsLogic::kOn) == SettingsLogic::kOn;
  // A key that was never stored reads as kOn; a stored value other than kOn turns the switch off.
  SettingsLogic::vibration = engine::Prefs::GetInt(SettingsLogic::_vibration, SettingsLogic::kOn) == SettingsLogic::kOn;
}

void GameManager::ModuleInit() {
  // Has to come first: the modules are collected here, and LevelBuilder() below searches them.
  BaseController::ModuleInit();
  sceneLevel = GetComponent<SceneLevel>();
  scenePlayer = GetComponent<ScenePlayer>();
  if (::LevelBuilder* builder = LevelBuilder()) builder->SetupLevel(0);
  ShowScenePlayer();
}

void GameManager::ModuleUpdate() {
  BaseController::ModuleUpdate();
  if (!OnUpdate.Empty()) OnUpdate(engine::Time::deltaTime());
}

void GameManager::ShowScenePlayer() {
  // Without a SceneLevel no callback is handed out, so the loop stops at this error line.
  if (!sceneLevel) {
    using QUELM::Logger::LogMessager;
    LogMessager::Push(GetModuleId() + " has no SceneLevel on its object", LogMessager::MessageType::Error);
    return;
  }
  // The callback may outlive this manager. The weak reference then tests false and no further
  // level is started.
  engine::Ref<GameManager> self(this);
  sceneLevel->Play(
      level.get(),
      [self] {
        if (self) self->ShowScenePlayer();
      },
      scenePlayer.get());
}

void GameManager::OnApplicationQuit() { SDKEvents::FinishGame(engine::Clock::UtcNow()); }
