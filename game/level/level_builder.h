#pragma once
// LevelBuilder: the module that loads the level configurations.
// Stand-in: it joins the module framework and logs the set-up; loading the level assets under
// the global config's path is still to be built.
#include "engine/core/object.h"
#include "game/framework/base_module.h"

class GameManager;

class LevelBuilder : public QUELM::BaseControllers::BaseModule {
 public:
  LevelBuilder() : BaseModule("LevelBuilder") {}

  // --- module operations
  void ModuleInit() override;
  // Logs "{id} setup level {index}" (Game).
  void SetupLevel(int indexLevel);

  engine::Ref<GameManager> gameManager;
};
