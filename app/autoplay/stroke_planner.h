#pragma once
// Plans the strokes of one stage from what the player sees: the hair stages (cut, dye, lay hair)
// from the hair, the ordered look and the cut so far; the other stages (foam, razor, vacuum)
// sweep over the things they work on: the foam can's targets, the foam, things named like scraps.
//
// A stage is over for this hand when nothing it would work is left, when a careless hand has
// done most of it, or when three strokes in a row changed nothing (the tool cannot reach what is
// left).
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/coverage_planner.h"
#include "app/autoplay/gesture_input.h"
#include "app/autoplay/hair_view.h"
#include "app/autoplay/skill.h"
#include "game/config/work_type.h"

namespace app::autoplay {

// How a hair stage was left, as the player sees it: the share of the work done and the share of
// what had to stay that the tool went over anyway.
struct StageOutcome {
  WorkType stage = WorkType::None;
  float done = 0.0f, spoiled = 0.0f;
};

class StrokePlanner {
 public:
  StrokePlanner(Skill skill, uint64_t seed) : skill_(skill), dice_(seed) {}

  // The next stroke, in window pixels, for `stage` of customer `customer`; none once done.
  std::optional<Gesture> Next(WorkType stage, uint64_t customer);
  // "Haircut 120/480 left" for reports.
  std::string Describe() const;
  // The hair stages worked since the last call, as they were last seen.
  std::vector<StageOutcome> TakeOutcomes();

 private:
  void Begin(WorkType stage, uint64_t customer);
  std::optional<Gesture> NextOnHair();
  std::optional<Gesture> NextSweep();

  Skill skill_;
  Dice dice_;
  WorkType stage_ = WorkType::None;
  uint64_t customer_ = 0;
  bool begun_ = false, done_ = false;
  int firstWorkable_ = -1, lastWorkable_ = -1, stale_ = 0, sweeps_ = 0;
  std::vector<bool> reachable_;  // cells a finger reaches, measured once per stage
  CoverageFieldsCache fields_;
  HairReader hair_;
  std::vector<StageOutcome> outcomes_;
  int firstTarget_ = -1;
};

}  // namespace app::autoplay
