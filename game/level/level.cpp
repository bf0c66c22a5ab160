#include "game/level/level.h"

#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/ui/gameplay_ui.h"

void Level::ShowLevel(std::function<void(LevelResultData)> onHided, std::function<void()> onShowed) {
  // The meta scene opens on top while the level is set up underneath.
  if (SceneController* manager = SceneController::sceneManager.get()) manager->LoadMeta();
  Show(std::move(onHided), std::move(onShowed));
  Showed();
}

void Level::Showed() {
  Unit::Showed();
  // Once per level, even when a level is shown again before the previous one ended.
  GameplayUI::OnShouldWinLevel.Remove(this, &Level::GameplayUI_OnShouldWinLevel);
  GameplayUI::OnShouldWinLevel.Add(this, &Level::GameplayUI_OnShouldWinLevel);
}

void Level::GameplayUI_OnShouldWinLevel() { FinishLevel(); }

void Level::FinishLevel() {
  LevelResultData result;
  result.result = LevelResult::Win;
  result.charactersCompletedCount = 1;
  Hided(result);
}

void Level::Hided(LevelResultData result) {
  GameplayUI::OnShouldWinLevel.Remove(this, &Level::GameplayUI_OnShouldWinLevel);
  Unit::Hided(std::move(result));
  GameManager::playing = false;
}
