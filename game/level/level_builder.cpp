#include "game/level/level_builder.h"

#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"

void LevelBuilder::ModuleInit() {
  BaseModule::ModuleInit();
  gameManager = GameManager::Instance();
}

void LevelBuilder::SetupLevel(int indexLevel) {
  using QUELM::Logger::LogMessager;
  LogMessager::Push(GetModuleId() + " setup level " + std::to_string(indexLevel), LogMessager::MessageType::Game);
}
