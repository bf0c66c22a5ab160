// The beard and dye stages in the real gameplay scene: a restart in the foam stage starts over
// from the new customer's targets, and the colour stage comes with its first dye chosen.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/config/level_settings.h"
#include "game/mechanics/color_picker.h"
#include "game/mechanics/grid_cell.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trail_controll.h"
#include "game/scenes/layers.h"
#include "game/ui/gameplay_ui.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using namespace level_test;

constexpr int kFoamThenShaving = 8;  // Level_08: Foam, Shaving, a full beard

class BeardAndDyeStageTest : public GameplayTest {
 protected:
  void TapToPlay() {
    Tap(kOnTheScene);
    world.Step();
  }
  // Counts the live targets in the scene itself, so that a test can set the GridCell::grids
  // counter against what is really there. Objects already marked for destruction are left out,
  // since the search may still turn them up.
  static int Targets() {
    int found = 0;
    for (engine::SphereCollider* sphere : engine::FindObjectsOfType<engine::SphereCollider>())
      found += sphere->gameObject()->layer() == layers::kFoamTarget && !sphere->gameObject()->markedForDestruction();
    return found;
  }
};

TEST_F(BeardAndDyeStageTest, ARestartInTheFoamStageCountsOnlyTheNewCustomersTargets) {
  UseLevels({kFoamThenShaving});
  StartAt(0);
  TapToPlay();
  ASSERT_EQ(stage(), WorkType::Foam);
  // Taken before the restart as the yardstick for it. The check above zero matters: with no
  // targets at all, the later comparisons would pass as 0 == 0.
  const int targets = GridCell::grids;
  ASSERT_GT(targets, 0);
  ASSERT_EQ(Targets(), targets);

  // Kept only to tell the new customer from the old one by address; nothing is read through it
  // after the restart.
  Character* first = customer();
  ASSERT_TRUE(Press(window()._restartButton));
  ASSERT_TRUE(StepUntil([&] { return customer() && customer() != first; }));
  world.Step(6);  // the new beard's probe
  EXPECT_EQ(stage(), WorkType::Foam);
  EXPECT_EQ(GridCell::grids, targets) << "not the old count plus the new";
  EXPECT_EQ(Targets(), targets) << "the old targets went with the old customer";
}

TEST_F(BeardAndDyeStageTest, TheColourStageStartsWithItsFirstDyeChosenAndThePickerShowsOnlyWithTheBrush) {
  UseLevels({kHaircutThenColour});
  StartAt(0);
  TapToPlay();
  // The picker's object is inactive at this point, as the expectation below confirms, so the
  // search has to include inactive objects.
  auto* picker = engine::FindObjectOfType<ColorPicker>(true);
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->gameObject()->activeSelf()) << "not with the clippers";
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._nextButton); }));
  ASSERT_TRUE(Press(window()._nextButton));
  ASSERT_EQ(stage(), WorkType::HairColor);
  EXPECT_TRUE(picker->gameObject()->activeInHierarchy());
  ASSERT_FALSE(picker->ActiveButtons.empty());
  EXPECT_TRUE(picker->ActiveButtons[0]->activeSelf()) << "the first swatch, without a touch";
  for (size_t i = 1; i < picker->ActiveButtons.size(); ++i) EXPECT_FALSE(picker->ActiveButtons[i]->activeSelf());

  // UseLevels made shipped entry 5 the only one in the list, so its settings are now found at
  // index 0.
  const auto settings = data.gameSettings.levels().GetLevelSettings(0);
  ASSERT_TRUE(settings && !settings->Colors.empty());
  auto* brush = engine::FindObjectOfType<TrailControll>();
  ASSERT_NE(brush, nullptr);
  // The brush holds its colour in 32-bit form, hence the conversion; the swatch image is compared
  // with the settings' colour directly.
  EXPECT_EQ(brush->_trailColor, settings->Colors[0].ToColor32());
  EXPECT_EQ(picker->GetColorImages()[0]->color, settings->Colors[0]);
}

}  // namespace
