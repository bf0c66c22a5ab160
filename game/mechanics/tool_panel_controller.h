#pragma once
// ToolPanelController: the stage icons of the in-level window. The level sets it up with its
// stage sequence, marks a stage in use when it starts and out of use (done) when it ends.
//   SetUp       every pair of a kind in the sequence shows its inactive icon, outline and tool
//               picture (the rest hidden); the background is _inCompleteColorBG for two stages
//               or more, transparent white for one
//   SetInUse    the first pair of the kind shows its active icon (nothing for Shaving)
//   SetOutOfUse the first pair of the kind shows its done mark and hides its active icon, and the
//               background turns _completeColorBG (nothing for Foam)
// Foam and Shaving are one step on the panel: the foam's active icon lights while the foam goes on
// and stays through the shave, whose end marks the step done.
//
// Layout (scene content): with `spacing` set, SetUp lines the shown pairs up in a centred row in
// the order of the level's stages, `spacing` canvas units apart; a pair listed in sharedPlaces
// stands on the place of the kind named with it. A pair's images share one parent object (its
// place), which the layout moves.
//
// Lifetime: every reference is weak; a missing image is skipped.
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/ui/image.h"
#include "game/config/work_type.h"

class ToolPanelController : public engine::Behaviour {
 public:
  struct ToolIconPair {
    engine::Ref<engine::Image> ToolIconInActive;
    engine::Ref<engine::Image> ToolIconActive;
    engine::Ref<engine::GameObject> ToolCompleted;  // the mark of a finished stage
    WorkType type = WorkType::None;
    engine::Ref<engine::Image> tool;
    engine::Ref<engine::Image> Outline;

    engine::Image* GetToolIconInActive() const { return ToolIconInActive.get(); }
    engine::Image* GetToolIconActive() const { return ToolIconActive.get(); }
    engine::GameObject* GetToolCompleted() const { return ToolCompleted.get(); }
    WorkType GetWorkType() const { return type; }
  };

  // --- scene content
  engine::Color _completeColorBG = engine::Color::white();
  engine::Color _inCompleteColorBG = engine::Color::white();
  engine::Ref<engine::Image> bg;
  std::vector<ToolIconPair> toolIconPairs;
  float spacing = 0.0f;                                     // canvas units between places; 0: no layout
  std::vector<std::pair<WorkType, WorkType>> sharedPlaces;  // {kind, kind whose place it takes}

  // --- level calls
  void SetUp(const std::vector<WorkType>& types);
  void SetInUse(WorkType type);
  void SetOutOfUse(WorkType type);

 private:
  ToolIconPair* FirstOf(WorkType type);
  void LayOut(const std::vector<WorkType>& types);
};
