#include "game/level/level.h"

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/mechanics/character.h"
#include "game/ui/gameplay_ui.h"

void Level::ShowLevel(std::function<void(LevelResultData)> onHided, std::function<void()> onShowed) {
  // The meta scene opens on top while the level is set up underneath.
  if (SceneController* manager = SceneController::sceneManager.get()) manager->LoadMeta();
  SpawnCustomer();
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

void Level::SpawnCustomer() {
  RemoveCustomer();
  Levels::Entry settings = GameData::GetSettings().levels().GetLevelSettings(PlayerStatistics::Level());
  if (!settings) return;  // bonus levels draw their customers from the bonus settings (not built yet)
  const engine::TemplateRef& characterTemplate = GameData::GetTemplates().character;
  engine::GameObject* spawned = engine::Templates::Instantiate(characterTemplate.name, transform());
  Character* character = spawned ? spawned->GetComponent<Character>() : nullptr;
  if (!character) {
    engine::Log::Error("Level: template \"" + characterTemplate.name + "\" has no Character");
    if (spawned) engine::Destroy(spawned);
    return;
  }
  character->SetupInitialData(settings->HeadData);
  character->Initialize();
  customer_ = character;
}

void Level::RemoveCustomer() {
  if (Character* leaving = customer_.get()) {
    leaving->Deinitialize();
    engine::Destroy(leaving->gameObject());
  }
  customer_.reset();
}

void Level::FinishLevel() {
  RemoveCustomer();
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
