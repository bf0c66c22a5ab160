#pragma once
// ToolPanelController: the stage icons of the in-level window.
// Stand-in: it records which stages the level set up and which one is in use; the icons are
// still to be built. The level works without one.
#include <set>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/config/work_type.h"

class ToolPanelController : public engine::Behaviour {
 public:
  void SetUp(std::vector<WorkType> types) {
    stages = std::move(types);
    inUse.clear();
  }
  void SetInUse(WorkType type) { inUse.insert(type); }
  void SetOutOfUse(WorkType type) { inUse.erase(type); }

  std::vector<WorkType> stages;
  std::set<WorkType> inUse;
};
