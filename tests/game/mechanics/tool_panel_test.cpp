// The stage panel as the in-level window carries it (the panel builder): which icons a level's
// stages show, lit and ticked as stages start and end, where they stand, and the tray's colour.
#include "game/mechanics/tool_panel_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/game_setup.h"
#include "game/scenes/tool_panel_builder.h"
#include "game/scenes/ui_content.h"
#include "tests/support/test_world.h"

namespace {

using W = WorkType;
using Pair = ToolPanelController::ToolIconPair;

// Works on the panel that the real builder makes, so the tests also cover how the builder wires
// icons, ticks, outlines and tray to the controller.
class ToolPanelTest : public ::testing::Test {
 protected:
  ToolPanelTest() {
    game::RegisterGame();
    engine::Canvas* canvas = scenes::CreateScreenCanvas("Windows", 0);
    panel = scenes::BuildToolPanel(canvas->transform())->GetComponent<ToolPanelController>();
  }
  const Pair& Of(W kind) const {
    for (const Pair& pair : panel->toolIconPairs)
      if (pair.type == kind) return pair;
    ADD_FAILURE() << "no pair for " << WorkTypeName(kind);
    // The failure is already recorded; returning the first pair keeps the reference valid so the
    // test can run on. This needs a list that is not empty.
    return panel->toolIconPairs.front();
  }
  // Goes by the object's own switch, not its parents', and counts an empty reference as hidden.
  static bool Shown(const engine::Ref<engine::Image>& image) { return image && image->gameObject()->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  bool Offered(W kind) const {
    return Shown(Of(kind).ToolIconInActive) && Shown(Of(kind).tool) && Shown(Of(kind).Outline);
  }
  bool Lit(W kind) const { return Shown(Of(kind).ToolIconActive); }
  bool Done(W kind) const { return Shown(Of(kind).ToolCompleted); }
  float PlaceX(W kind) const {
    // The stage's place is the parent of its unlit icon, not the icon; the cast relies on that
    // parent being a UI object.
    return static_cast<engine::RectTransform*>(Of(kind).ToolIconInActive->transform()->parent())->anchoredPosition.x;
  }
  // Everything the panel shows, to tell "nothing changed".
  std::string State() const {
    // Five digits a pair, then the tray's colour. A stage that is offered but neither lit nor
    // ticked reads 10011: unlit icon on, lit icon off, tick off, tool on, outline on.
    std::string state;
    for (const Pair& pair : panel->toolIconPairs)
      for (bool shown : {Shown(pair.ToolIconInActive), Shown(pair.ToolIconActive), Shown(pair.ToolCompleted),
                         Shown(pair.tool), Shown(pair.Outline)})
        state += shown ? '1' : '0';
    const engine::Color c = panel->bg->color;
    return state + " " + std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b) + std::to_string(c.a);
  }

  testing_support::TestWorld world;
  ToolPanelController* panel = nullptr;
};

TEST_F(ToolPanelTest, OnlyTheLevelsStagesAreOfferedAndASingleStageHasNoTray) {
  panel->SetUp({W::Haircut});
  EXPECT_TRUE(Offered(W::Haircut));
  for (W other : {W::HairColor, W::Foam, W::Shaving, W::Vacuum, W::HairExtension}) EXPECT_FALSE(Offered(other));
  EXPECT_EQ(panel->bg->color, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)) << "transparent white";
  EXPECT_FLOAT_EQ(PlaceX(W::Haircut), 0.0f);

  // Set up again on the same panel, so what the single stage did to the tray and the icon's place
  // has to be undone.
  panel->SetUp({W::Haircut, W::HairColor});
  EXPECT_EQ(panel->bg->color, panel->_inCompleteColorBG);
  EXPECT_TRUE(Offered(W::HairColor));
  EXPECT_LT(PlaceX(W::Haircut), PlaceX(W::HairColor)) << "in the order of the stages";
  // Two places centred on the tray lie equally far on either side of zero, so their x values
  // cancel out.
  EXPECT_FLOAT_EQ(PlaceX(W::Haircut) + PlaceX(W::HairColor), 0.0f) << "centred";
}

TEST_F(ToolPanelTest, StagesLightWhileTheyRunAndAreTickedWhenDone) {
  panel->SetUp({W::Haircut, W::HairColor});
  panel->SetInUse(W::Haircut);
  EXPECT_TRUE(Lit(W::Haircut));
  EXPECT_FALSE(Done(W::Haircut));
  panel->SetOutOfUse(W::Haircut);
  panel->SetInUse(W::HairColor);
  EXPECT_FALSE(Lit(W::Haircut));
  EXPECT_TRUE(Done(W::Haircut));
  EXPECT_TRUE(Lit(W::HairColor));
  // The tray has its complete colour while the second stage is still running, without waiting for
  // that stage to end.
  EXPECT_EQ(panel->bg->color, panel->_completeColorBG);
}

TEST_F(ToolPanelTest, FoamAndShavingAreOneStepThatTheShavesEndTicks) {
  panel->SetUp({W::Foam, W::Shaving, W::Haircut});
  EXPECT_FLOAT_EQ(PlaceX(W::Foam), PlaceX(W::Shaving)) << "one place";
  EXPECT_LT(PlaceX(W::Foam), PlaceX(W::Haircut));
  panel->SetInUse(W::Foam);
  ASSERT_TRUE(Lit(W::Foam));
  // Taken once the foam is known to be lit, or the comparisons below could pass on a panel that
  // had never reacted. The light has to stay on through the foam's end and the shave's start,
  // because the player sees one step.
  const std::string lit = State();
  panel->SetOutOfUse(W::Foam);
  EXPECT_EQ(State(), lit) << "the foam's end changes nothing";
  panel->SetInUse(W::Shaving);
  EXPECT_EQ(State(), lit) << "nor does the shave's start";
  panel->SetOutOfUse(W::Shaving);
  EXPECT_TRUE(Done(W::Shaving));
}

TEST_F(ToolPanelTest, ANewLevelPutsOutTheFoamLightTheLastOneLeftOn) {
  panel->SetUp({W::Haircut, W::Foam});
  panel->SetInUse(W::Foam);
  panel->SetOutOfUse(W::Foam);  // the level ended in its foam stage
  // Foam is not among the new level's stages, so SetUp has to clear the pairs it does not offer
  // too; otherwise the light left on above would stay.
  panel->SetUp({W::Haircut});
  EXPECT_FALSE(Lit(W::Foam));
  EXPECT_FALSE(Done(W::Haircut)) << "and the ticks of the last level go";
}

TEST_F(ToolPanelTest, KindsWithoutAPairAreSkipped) {
  panel->SetUp({W::None, W::Haircut});
  panel->SetInUse(W::None);
  panel->SetOutOfUse(W::None);
  // Checked through Haircut, because asking for None would itself record a failure: it has no
  // pair.
  EXPECT_TRUE(Offered(W::Haircut));
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
