/*
 * Opens the main-menu window through the UI controller; without a game manager or controller it
 * returns without calling OnHidedCallback.
 */
#include "game/level/scene_player.h"

#include "game/framework/game_manager.h"
#include "game/framework/ui_controller.h"

void ScenePlayer::Show(std::function<void()> OnHidedCallback) {
  GameManager* manager = GameManager::Instance();
  QUELM::UI::UIController* ui = manager ? manager->UIController() : nullptr;
  if (!ui) return;
  // Lets the window's callback find out whether this player still exists.
  engine::Ref<ScenePlayer> self(this);
  ui->ShowWindow(
      QUELM::UI::WindowData::Type::MainMenu,
      [self] {
        if (self) self->OnMenuShowed();
      },
      std::move(OnHidedCallback));
}
