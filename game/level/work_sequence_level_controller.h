#pragma once
// WorkSequenceLevelController: knows the level's current stage and moves to the next one.
//
// MarkWorkEnded on the last stage raises OnAllWorksEnded and stays there (a further call raises
// it again); on any other stage it makes the next stage current first and then raises
// OnWorkEnded with the stage that ended. The current stage is found by its kind, so a sequence
// must not repeat a kind (the content check refuses one that does).
//
// Lifetime: the events are its own; the level subscribes for the level's length and removes its
// handlers when the level ends (the level is an engine object, so a forgotten handler is skipped).
#include <vector>

#include "engine/core/event.h"
#include "game/config/work_type.h"
#include "game/level/level_controller.h"

class WorkSequenceLevelController : public LevelController {
 public:
  // --- events
  engine::Event<WorkType> OnWorkEnded;  // the stage that has just ended; the next one is current
  engine::Event<> OnAllWorksEnded;      // the last stage has ended

  // --- sequence
  void SetupWorkSequence(std::vector<WorkType> _worksType);
  WorkType GetCurrentWorkType() const { return currentWorkType; }
  // The current stage has ended.
  void MarkWorkEnded();

  // --- LevelController: nothing to do
  void Initialize() override {}
  void Deinitialize() override {}

  std::vector<WorkType> worksType;
  WorkType currentWorkType = WorkType::None;
};
