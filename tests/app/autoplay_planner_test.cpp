// The automatic player's parts that need no running game: planning strokes over a grid, the
// frames a gesture becomes and the stuck detector.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/autoplay/coverage_planner.h"
#include "app/autoplay/gesture_input.h"
#include "app/autoplay/stuck_detector.h"

namespace {

using app::autoplay::CellStroke;
using app::autoplay::CoverageGrid;
using app::autoplay::Dice;
using app::autoplay::Skill;

// A grid from rows of text, top row first: '#' to work, 'X' forbidden, '~' out of reach, '.' empty.
CoverageGrid GridOf(const std::vector<std::string>& rows) {
  // The number of rows sets the side of a square grid, so every row must hold at least that many
  // characters; the indexing below does not check it.
  CoverageGrid grid(static_cast<int>(rows.size()));
  for (int r = 0; r < grid.size; ++r)
    for (int x = 0; x < grid.size; ++x) {
      const char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
      // Text runs downwards while y runs upwards, so the row is flipped: in a 16-row grid text row
      // 1 becomes y = 16 - 1 - 1 = 14.
      const size_t i = grid.Index(x, grid.size - 1 - r);
      grid.target[i] = c == '#';
      grid.forbidden[i] = c == 'X';
      // Only '~' clears this flag, so empty, target and forbidden cells all count as within reach.
      grid.reachable[i] = c != '~';
    }
  return grid;
}

// Marks what a brush of `radius` covers along a stroke as no longer to work; true when it
// touched a forbidden cell.
bool Apply(CoverageGrid& grid, const CellStroke& s, float radius) {
  // The sweep visits the whole grid even after a forbidden cell is found, because the target flags
  // under the rest of the brush still have to be cleared.
  bool touched = false;
  for (int y = 0; y < grid.size; ++y)
    for (int x = 0; x < grid.size; ++x) {
      const glm::vec2 p(x, y), ab = s.to - s.from;
      // The cell's projection on the stroke, clamped to its ends; a stroke of zero length takes t
      // = 0, which avoids dividing by zero. For a stroke from (2, 5) to (6, 5) and the cell (8,
      // 6), 24 / 16 = 1.5 is clamped to 1, so the distance is measured from (6, 5) and is about
      // 2.24.
      const float t = glm::dot(ab, ab) > 0 ? glm::clamp(glm::dot(p - s.from, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
      // A cell at exactly the radius counts as covered.
      if (glm::length(p - (s.from + ab * t)) > radius) continue;
      touched = touched || grid.forbidden[grid.Index(x, y)];
      grid.target[grid.Index(x, y)] = false;
    }
  return touched;
}

// Plays the planner to its end; the strokes it took and whether any touched a forbidden cell.
struct Played {
  int strokes = 0;
  bool touchedForbidden = false;
  int left = 0;
};
// The grid is taken by value, so the strokes wear down a copy and the caller's grid stays as it
// was.
Played PlayOut(CoverageGrid grid, float radius, Skill skill) {
  // A fixed seed gives the planner the same dice on every run.
  Dice dice(7);
  Played played;
  while (auto stroke = app::autoplay::PlanStroke(grid, radius, skill, dice)) {
    // Apply stands on the left of the || because it must run for every stroke: the other way
    // round, the first touch would short-circuit it, and the target would stop shrinking.
    played.touchedForbidden = Apply(grid, *stroke, radius) || played.touchedForbidden;
    // A planner that keeps offering strokes without finishing ends here at stroke 201 instead of
    // hanging the test.
    if (++played.strokes > 200) break;
  }
  played.left = app::autoplay::Measure(grid, radius, skill).target;
  return played;
}

// The lowest target row is y = 11 and the highest forbidden row is y = 7, four cells apart, so a
// brush of radius 1.5 centred on any target cell stays clear and nothing needs to be left.
const std::vector<std::string> kBandAboveKeptHair = {
    "................",  //
    ".##############.",  //
    ".##############.",  //
    ".##############.",  //
    ".##############.",  //
    "................",  //
    "................",  //
    "................",  //
    "..XXXXXXXXXXXX..",  //
    "..XXXXXXXXXXXX..",  //
    "..XXXXXXXXXXXX..",  //
    "................",  //
    "................",  //
    "................",  //
    "................",  //
    "................",
};

TEST(CoveragePlanner, APerfectHandWorksEverythingItSafelyCanAndNeverTouchesWhatMustStay) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    float radius;
    int maxLeft;  // target cells a perfect hand may leave (too close to what must stay)
  };
  // The second grid has 6 + 2 + 2 + 6 = 16 target cells, so a limit of 14 demands that at least
  // two are worked. The third has 12, six of them in a row ringed by '~', and those six are the
  // ones that may remain.
  const std::vector<Case> cases = {
      {"a band far from the kept hair", kBandAboveKeptHair, 1.5f, 0},
      {"hair hugging what must stay",
       {"........", ".######.", ".#XXXX#.", ".#XXXX#.", ".######.", "........", "........", "........"},
       1.5f,
       14},
      {"work out of the finger's reach",
       {"~~~~~~~~", "~######~", "~~~~~~~~", "........", ".######.", "........", "........", "........"},
       1.0f,
       6},
  };
  for (const Case& c : cases) {
    const Played played = PlayOut(GridOf(c.rows), c.radius, Skill::Perfect);
    EXPECT_FALSE(played.touchedForbidden) << c.name;
    EXPECT_LE(played.left, c.maxLeft) << c.name;
    // With no strokes at all the forbidden check above would pass without proving anything.
    EXPECT_GT(played.strokes, 0) << c.name;
  }
}

TEST(CoveragePlanner, NothingToWorkPlansNothingAndACarelessHandMayTouchWhatMustStay) {
  Dice dice(1);
  EXPECT_FALSE(app::autoplay::PlanStroke(GridOf({"..XX", "..XX", "....", "...."}), 1.0f, Skill::Perfect, dice));
  // Work wedged between forbidden cells: only a careless hand goes for it.
  const CoverageGrid wedged = GridOf({"XXXXXX", "XXXXXX", "X####X", "XXXXXX", "XXXXXX", "XXXXXX"});
  // Each '#' has an 'X' directly above and below at distance 1, equal to the radius, so a brush
  // centred on the work always touches one.
  EXPECT_FALSE(app::autoplay::PlanStroke(wedged, 1.0f, Skill::Perfect, dice));
  const Played careless = PlayOut(wedged, 1.0f, Skill::Careless);
  EXPECT_TRUE(careless.touchedForbidden);
  EXPECT_EQ(careless.left, 0);
}

// The kept fields answer as fresh ones through a stage's changes: the target shrinking (kept
// distance work), then each thing the kept work depends on changing on its own.
TEST(CoveragePlanner, KeptFieldsAnswerAsFreshOnesWhateverChanges) {
  struct Step {
    const char* name;
    std::vector<std::string> rows;
    float radius;
    Skill skill;
  };
  const std::vector<std::string> start = {"......", ".####.", ".####.", "..XX..", "..XX..", "......"};
  // Each step up to the last changes one input of the step before, so a failure's name points at
  // the dependency that was missed. The last changes them all at once, and its target grows back
  // from 6 cells to 8, which shrinking-only updates could not follow.
  const std::vector<Step> steps = {
      {"start", start, 1.0f, Skill::Perfect},
      {"target shrinks", {"......", "..##..", ".####.", "..XX..", "..XX..", "......"}, 1.0f, Skill::Perfect},
      {"forbidden moves", {"......", "..##..", ".####.", ".XX...", ".XX...", "......"}, 1.0f, Skill::Perfect},
      {"reach shrinks", {"~~~~~~", "~~##..", ".####.", ".XX...", ".XX...", "......"}, 1.0f, Skill::Perfect},
      {"radius grows", {"~~~~~~", "~~##..", ".####.", ".XX...", ".XX...", "......"}, 1.5f, Skill::Perfect},
      {"careless hand", {"~~~~~~", "~~##..", ".####.", ".XX...", ".XX...", "......"}, 1.5f, Skill::Careless},
      {"back to the start", start, 1.0f, Skill::Perfect},
  };
  // Declared outside the loop so that each step meets whatever the earlier ones left behind; the
  // one made inside the loop has no past.
  app::autoplay::CoverageFieldsCache cache;
  for (const Step& step : steps) {
    const CoverageGrid grid = GridOf(step.rows);
    const app::autoplay::CoverageFields& kept = cache.For(grid, step.radius, step.skill);
    app::autoplay::CoverageFieldsCache fresh;
    const app::autoplay::CoverageFields& again = fresh.For(grid, step.radius, step.skill);
    EXPECT_EQ(kept.allowed, again.allowed) << step.name;
    EXPECT_EQ(kept.workable, again.workable) << step.name;
    EXPECT_EQ(app::autoplay::Measure(grid, kept).workable,
              app::autoplay::Measure(grid, step.radius, step.skill).workable)
        << step.name;
    // Two dice with the same seed, one for each planner call, so that a difference in the strokes
    // cannot come from different draws.
    Dice a(3), b(3);
    const auto planned = app::autoplay::PlanStroke(grid, kept, step.radius, step.skill, a);
    const auto direct = app::autoplay::PlanStroke(grid, step.radius, step.skill, b);
    // Stops the test before direct is dereferenced without a value.
    ASSERT_EQ(planned.has_value(), direct.has_value()) << step.name;
    if (planned) {
      EXPECT_EQ(planned->from, direct->from) << step.name;
      EXPECT_EQ(planned->to, direct->to) << step.name;
    }
  }
}

TEST(GestureInput, ATapIsAPressThenAReleaseAndAStrokeMovesInFingerSizedSteps) {
  app::autoplay::GestureInput input;
  engine::InputFrame previous, frame;
  std::vector<engine::InputFrame> frames;
  // Drains the queued gesture, handing each frame back as the previous one for the next step.
  auto run = [&] {
    while (input.Busy()) {
      input.Step(frame, previous);
      frames.push_back(frame);
      previous = frame;
    }
  };
  input.Queue({{{10.0f, 20.0f}}, 1}, 100.0f);
  run();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0].pressed && frames[0].held);
  EXPECT_TRUE(frames[1].released && !frames[1].held);
  ASSERT_EQ(frames[0].touches.size(), 1u);
  EXPECT_EQ(frames[0].touches[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(frames[1].touches[0].phase, engine::TouchPhase::Ended);

  // Only the recorded frames are cleared: the input and the previous frame carry over from the
  // tap, so the stroke begins right after a release.
  frames.clear();
  input.Queue({{{0.0f, 0.0f}, {30.0f, 0.0f}}, 1}, 100.0f);  // 3 pixels a frame on a 100-pixel window
  run();
  const size_t rest = app::autoplay::GestureInput::kStrokeRestFrames;
  ASSERT_EQ(frames.size(), 1u + rest + 10u + 1u) << "press, the rest while the ring empties, ten moves, release";
  for (size_t i = 1; i <= rest; ++i) {
    EXPECT_TRUE(frames[i].held && !frames[i].pressed);
    EXPECT_EQ(frames[i].pointer, frames[0].pointer) << "the tool lands and waits before it works";
    EXPECT_EQ(frames[i].touches[0].phase, engine::TouchPhase::Stationary);
  }
  // Starts at the first move, whose predecessor still rests at the press point, and stops short of
  // the release frame.
  for (size_t i = rest + 1; i + 1 < frames.size(); ++i) {
    EXPECT_TRUE(frames[i].held && !frames[i].pressed);
    EXPECT_NEAR(frames[i].pointer.x - frames[i - 1].pointer.x, 3.0f, 1e-4f);
    EXPECT_EQ(frames[i].touches[0].phase, engine::TouchPhase::Moved);
  }
  EXPECT_TRUE(frames.back().released);
  EXPECT_FLOAT_EQ(frames.back().pointer.x, 30.0f);
}

TEST(StuckDetector, OnlyAStretchWithoutChangeAsLongAsItsPatienceIsStuck) {
  app::autoplay::StuckDetector stuck(60.0);
  EXPECT_FALSE(stuck.Observe("1/playing/Haircut", 0.0));
  EXPECT_FALSE(stuck.Observe("1/playing/Haircut", 59.9));
  // 70 seconds have passed since the first observation, more than the patience, but the text
  // differs.
  EXPECT_FALSE(stuck.Observe("1/playing/HairColor", 70.0)) << "progress starts the wait again";
  EXPECT_FALSE(stuck.Observe("1/playing/HairColor", 129.9));
  // Counted from the change at 70: 129.9 is 59.9 seconds later and still within patience, while
  // 130 is exactly 60 and already stuck.
  EXPECT_TRUE(stuck.Observe("1/playing/HairColor", 130.0));
}

}  // namespace
