/*
 * Runs a countdown and passes its end on as an event, while a per-frame handler copies the time
 * left into the in-level window. StartTimer makes the timer on first use, and the refreshing flag
 * keeps the frame subscription single until StopRefreshing drops it.
 */
#include "game/level/bonus_level_controller.h"

#include "game/config/game_data.h"
#include "game/framework/game_manager.h"
#include "game/framework/ui_controller.h"
#include "game/ui/gameplay_ui.h"

void BonusLevelController::StartTimer() {
  if (!levelTimer) {
    const auto settings = GameData::GetSettings().bonusLevelSettings();
    // Missing bonus settings give a duration of 0 seconds.
    levelTimer = std::make_unique<LevelTimer>(settings ? settings->durationSeconds : 0.0f);
  }
  levelTimer->Stop();
  levelTimer->SetupCallbacak([this] { InokeEndEvent(); });
  levelTimer->Start();
  if (!refreshing) GameManager::OnUpdate.Add(this, &BonusLevelController::RefreshUi);
  refreshing = true;
}

void BonusLevelController::InokeEndEvent() {
  if (!OnTimeEnded.Empty()) OnTimeEnded();
}

void BonusLevelController::RefreshUi(float /*deltaTime*/) {
  GameManager* manager = GameManager::Instance();
  // Looked up anew every frame, so a missing manager, controller or window only skips that frame's
  // display.
  QUELM::UI::UIController* ui = manager ? manager->UIController() : nullptr;
  auto* window = ui ? dynamic_cast<GameplayUI*>(ui->GetWindow(QUELM::UI::WindowData::Type::Ingame)) : nullptr;
  if (window && levelTimer) window->SetupTime(levelTimer->TimeLeftUi());
}

void BonusLevelController::Deinitialize() {
  StopRefreshing();
  if (levelTimer) levelTimer->Stop();
}

void BonusLevelController::StopRefreshing() {
  if (refreshing) GameManager::OnUpdate.Remove(this, &BonusLevelController::RefreshUi);
  refreshing = false;
}
