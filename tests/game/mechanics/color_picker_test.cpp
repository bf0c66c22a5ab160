// The dye picker of the in-level window, as the scene builds it, with the shipped brush on a
// seated customer: the swatches' colours, the selection mark, and where a pressed dye goes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/canvas.h"
#include "game/effects/vfx_controller.h"
#include "game/mechanics/color_picker.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trail_controll.h"
#include "game/scenes/color_picker_builder.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

using engine::Color;
using engine::Color32;

// Builds the picker on a canvas, feeds it a level's colours, presses swatches and reads the
// results from three places: the swatches and marks, the brush's material, and the particles left
// by a simulated stroke. SetUpColorPicker comes first and ShowColorPicker after it, because
// setting up hides the picker again. The colours differ in every channel, so a wrong dye cannot
// pass for the right one.
const Color kRed{0.8f, 0.2f, 0.2f, 1.0f}, kBlue{0.2f, 0.4f, 0.8f, 1.0f}, kGreen{0.2f, 0.7f, 0.3f, 1.0f};

class ColorPickerTest : public tool_test::ToolTest {
 protected:
  ColorPickerTest() {
    auto* canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
    picker = scenes::BuildColorPicker(canvas->transform());
    // The picker is not handed this controller, yet a press has to show up in its currentGradient,
    // which the tests read.
    effects = engine::GameObject::Create("VFXController")->AddComponent<VFXController>();
  }
  std::vector<Color> Swatches() const {
    std::vector<Color> colours;
    for (const auto& swatch : picker->GetColorImages()) colours.push_back(swatch->color);
    return colours;
  }
  std::vector<bool> Marks() const {
    std::vector<bool> shown;
    for (const auto& mark : picker->ActiveButtons) shown.push_back(mark->activeSelf());
    return shown;
  }
  // A failed assertion here returns from Press only, so the test is marked failed but its
  // remaining lines still run.
  void Press(size_t swatch) { ASSERT_TRUE(picker->GetButtons().at(swatch)->Click()); }
  // Strokes the brush across the top of the head.
  void Stroke() { world.Drag(Screen({-0.6f, 2.2f}), Screen({0.6f, 2.2f}), 10); }

  ColorPicker* picker = nullptr;
  VFXController* effects = nullptr;
};

TEST_F(ColorPickerTest, TheLevelsColoursRepeatAcrossTheSwatchesAndNoColoursLeaveThemAsTheyWere) {
  ASSERT_EQ(picker->GetButtons().size(), 5u);
  struct Case {
    const char* what;
    std::vector<Color> colours;
    std::vector<Color> shown;
  };
  // The cases share one picker and their order matters: the last one passes no colours and expects
  // what the third left behind.
  const Case cases[] = {
      {"two colours", {kRed, kBlue}, {kRed, kBlue, kRed, kBlue, kRed}},
      {"one", {kGreen}, {kGreen, kGreen, kGreen, kGreen, kGreen}},
      {"more colours than swatches", {kBlue, kRed, kGreen, kGreen, kRed, kBlue}, {kBlue, kRed, kGreen, kGreen, kRed}},
      {"none: as before", {}, {kBlue, kRed, kGreen, kGreen, kRed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shown first, so that the inactive check below proves the set-up hid the picker.
    picker->ShowColorPicker();
    picker->SetUpColorPicker(c.colours);
    EXPECT_EQ(Swatches(), c.shown);
    EXPECT_FALSE(picker->gameObject()->activeSelf()) << "hidden until the brush comes out";
  }
  // The bindings stayed too, and every set-up bound each swatch once: one press, one selection.
  picker->ShowColorPicker();
  // Swatch 1 still holds the red of the third case, since the empty list after it changed nothing.
  Press(1);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(effects->currentGradient.Evaluate(0.5f), kRed);
}

TEST_F(ColorPickerTest, APressedSwatchIsMarkedAndDyesTheBrushItsPaintAndTheEffects) {
  ToolController* brush = MakeTool("Tool_HairColor");
  picker->SetUpColorPicker({kRed, kBlue});
  picker->ShowColorPicker();
  EXPECT_EQ(Marks(), std::vector<bool>(5, false)) << "nothing chosen yet";

  Press(1);
  Press(1);  // twice: still chosen, nothing else changes
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(brush->modelRenderer->material()->color(), kBlue) << "the bristles";
  EXPECT_EQ(effects->currentGradient.Evaluate(0.0f), kBlue);
  // Equal colours at both ends show that the gradient runs from the dye to the same dye.
  EXPECT_EQ(effects->currentGradient.Evaluate(1.0f), kBlue);
  Stroke();
  // Without a particle the loop below would pass without checking anything.
  ASSERT_GT(TrailEmitter().particleCount(), 0);
  for (const auto& particle : TrailEmitter().particles()) ASSERT_EQ(particle.color.ToColor32(), kBlue.ToColor32());

  // With two colours the third swatch wraps round: 2 % 2 = 0, which is red.
  Press(2);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false, false})) << "the mark moved";
  EXPECT_EQ(brush->modelRenderer->material()->color(), kRed);
  // Drops the blue particles, so that the last one read below comes from the new stroke.
  TrailEmitter().Clear();
  Stroke();
  ASSERT_GT(TrailEmitter().particleCount(), 0);
  EXPECT_EQ(TrailEmitter().particles().back().color.ToColor32(), kRed.ToColor32());
}

TEST_F(ColorPickerTest, TheDyeReachesTheParticlesOnlyOfATrailThatPaintsWithoutTheHelper) {
  ToolController* brush = MakeTool("Tool_HairColor");
  auto* trail = brush->GetComponent<TrailControll>();
  ASSERT_NE(trail, nullptr);
  // These two checks pin the brush's own settings to the first case of the table, which expects
  // the dye to arrive.
  ASSERT_TRUE(trail->painter);
  ASSERT_FALSE(trail->useHelper);
  struct Case {
    const char* what;
    bool painter, useHelper;
    bool dyed;
  };
  const Case cases[] = {
      {"the brush", true, false, true},
      {"no painter", false, false, false},
      {"the helper", true, true, false},
  };
  picker->SetUpColorPicker({kGreen});
  picker->ShowColorPicker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trail->painter = c.painter;
    trail->useHelper = c.useHelper;
    // Set again for every case, so that green left by an earlier press cannot count as this case's
    // dye.
    trail->_trailColor = Color32(255, 0, 0, 255);  // a non-painter's red, as its set-up leaves it
    TrailEmitter().Clear();
    OrderEmitter().Clear();
    Press(0);
    Stroke();
    // Particles of both emitters are counted together, so the result does not depend on which of
    // them the stroke feeds.
    int dyed = 0, all = TrailEmitter().particleCount() + OrderEmitter().particleCount();
    for (const auto* emitter : {&TrailEmitter(), &OrderEmitter()})
      for (const auto& particle : emitter->particles()) dyed += particle.color.ToColor32() == kGreen.ToColor32();
    // An empty stroke would satisfy the undyed cases with 0 == 0.
    ASSERT_GT(all, 0);
    // All or nothing: a stroke with only some of its particles green fails in either kind of case.
    EXPECT_EQ(dyed, c.dyed ? all : 0);
  }
}

}  // namespace
