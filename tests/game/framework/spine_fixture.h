#pragma once
// A minimal gameplay spine built in the test world: the game manager's object (GameManager,
// SceneLevel, ScenePlayer), the level, the modules (UIController, LevelBuilder), the three
// windows under a holder, one gameplay camera and the scene controller with its transition rig.
// RegisterTestMetaScene() registers a "Meta" scene whose root reports SceneLoaded when it starts
// and when it goes, as the barbershop scene's manager does.
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "game/framework/cameras_managment.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/level/level.h"
#include "game/level/scene_level.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/menu_ui.h"
#include "game/ui/result_ui.h"

namespace framework_test {

struct Spine {
  GameManager* manager = nullptr;
  Level* level = nullptr;
  QUELM::UI::UIController* ui = nullptr;
  MenuUI* menu = nullptr;
  GameplayUI* gameplay = nullptr;
  ResultUI* result = nullptr;
  SceneController* scenes = nullptr;
  engine::GameObject* gameplayCamera = nullptr;
  engine::GameObject* rig = nullptr;
  engine::ParticleSystem* poof = nullptr;

  bool Shown(const QUELM::UI::UIWindow* window) const {
    return window->data.state == QUELM::UI::WindowData::State::Enable && window->gameObject()->activeInHierarchy();
  }
  // What the in-level window raises when the player has taken the photo.
  void WinLevel() const { GameplayUI::OnShouldWinLevel(); }
  // The player closes the result window.
  void CloseResult() const { ui->HideWindow(QUELM::UI::WindowData::Type::Result); }
};

Spine BuildSpine();
void RegisterTestMetaScene();
// Whether a scene of that name is loaded.
bool IsSceneLoaded(const std::string& name);

}  // namespace framework_test
