#pragma once
// LevelControllers: the stage controllers of one level, built afresh when it starts from its stage
// sequence: one ToolLevelController per stage (in sequence order), the stage sequence, the
// customer's face and the bonus countdown. Initialize and Deinitialize run every controller in
// the order: work sequence, character animation, bonus, then the tools.
//
// Lifetime: owned by the level for one level. The level frees a bundle only when it builds the
// next one (never from inside one of the bundle's own events), and deinitialises it first, so no
// controller is freed while subscribed to a static event.
#include <memory>
#include <vector>

#include "game/config/work_type.h"
#include "game/level/bonus_level_controller.h"
#include "game/level/character_animation_level_controller.h"
#include "game/level/tool_level_controller.h"
#include "game/level/work_sequence_level_controller.h"

class LevelControllers {
 public:
  explicit LevelControllers(const std::vector<WorkType>& toolsTypes);
  LevelControllers(const LevelControllers&) = delete;
  LevelControllers& operator=(const LevelControllers&) = delete;

  void Initialize();
  void Deinitialize();
  // The first tool controller of that kind; null when the sequence has none.
  ToolLevelController* GetToolLevelController(WorkType type) const;

  const std::vector<std::unique_ptr<ToolLevelController>> toolLevelControllers;
  const std::unique_ptr<WorkSequenceLevelController> workSequenceLevelController;
  const std::unique_ptr<CharacterAnimationLevelController> characterAnimationLevelController;
  const std::unique_ptr<BonusLevelController> bonusLevelController;

  // Every controller in the order they are initialised and deinitialised.
  const std::vector<LevelController*>& Controllers() const { return controllers; }

 private:
  const std::vector<LevelController*> controllers;
};
