#pragma once
// LevelBuilder: the module that loads the level configurations: every LevelSettings asset under
// the global config's pathLevel. The levels that are played come from GameData's level list, not
// from here.
#include <vector>

#include "engine/core/object.h"
#include "game/config/level_settings.h"
#include "game/framework/base_module.h"

class GameManager;

class LevelBuilder : public QUELM::BaseControllers::BaseModule {
 public:
  LevelBuilder() : BaseModule("LevelBuilder") {}

  // --- module operations
  // Loads the levels and logs "{id} load levels: {count}" (System); a folder that cannot be read
  // is logged as an error and leaves the list empty.
  void ModuleInit() override;
  // Logs "{id} setup level {index}" (Game).
  void SetupLevel(int indexLevel);

  std::vector<LevelSettings> levels;
  engine::Ref<GameManager> gameManager;
};
