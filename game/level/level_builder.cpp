/*
 * Fills the level list when the module is initialised and logs how many levels it holds;
 * SetupLevel only writes a log line and leaves the list alone.
 */
#include "game/level/level_builder.h"

#include "game/config/levels.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"

using QUELM::Logger::LogMessager;

void LevelBuilder::ModuleInit() {
  BaseModule::ModuleInit();
  gameManager = GameManager::Instance();
  // Emptied first, so with no game manager or a failed load the count logged below is 0.
  levels.clear();
  if (GameManager* manager = gameManager.get()) {
    auto loaded = Levels::LoadAllUnder(manager->config.pathLevel);
    if (loaded)
      levels = std::move(loaded.value());
    else
      LogMessager::Push(GetModuleId() + " cannot load the levels: " + loaded.error(), LogMessager::MessageType::Error);
  }
  LogMessager::Push(GetModuleId() + " load levels: " + std::to_string(levels.size()), LogMessager::MessageType::System);
}

void LevelBuilder::SetupLevel(int indexLevel) {
  LogMessager::Push(GetModuleId() + " setup level " + std::to_string(indexLevel), LogMessager::MessageType::Game);
}
