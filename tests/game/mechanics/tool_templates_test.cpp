// The shipped tools on a seated customer: out of sight until touched, their models hovering in
// front of the hair, and the clippers' cut in the mask in the very frame the tool moved.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/level/level_result.h"
#include "game/mechanics/cut_mask_pictures.h"
#include "game/mechanics/indicator_logic.h"
#include "game/mechanics/model_rotate_handler.h"
#include "game/scenes/character_template.h"
#include "game/services/ab_testing_triggers.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

using Layout = character_template::CharacterLayout;

class ToolTemplatesTest : public tool_test::ToolTest {
 protected:
  void Hold(glm::vec2 at, int frames) {
    world.input().Press(Screen(at));
    for (int i = 0; i < frames; ++i) world.input().MoveTo(Screen(at));
    world.Step(frames + 1);
  }
  // The mask pixel under a world point (the core camera sees exactly the hair's square).
  engine::Color32 MaskAt(glm::vec2 at) const {
    const glm::vec3 centre = customer->transform()->TransformPoint(Layout::HairCentre());
    const glm::vec2 share = (at - glm::vec2(centre)) / Layout::kHairSize + 0.5f;
    const glm::ivec2 pixel(share * static_cast<float>(CutMaskPictures::kSize));
    return customer->CoreCamera()->targetTexture()->Snapshot()->GetPixel32(pixel.x, pixel.y);
  }
  float HairDepth() const { return customer->transform()->TransformPoint(Layout::HairCentre()).z; }
};

TEST_F(ToolTemplatesTest, EveryToolIsOutOfSightUntilTouchedAndThenHoversInFrontOfTheHair) {
  for (const char* name :
       {"Tool_Haircut", "Tool_HairColor", "Tool_Shaving", "Tool_Foam", "Tool_Vacuum", "Tool_HairExtension"}) {
    SCOPED_TRACE(name);
    ToolController* tool = MakeTool(name);
    ASSERT_NE(tool, nullptr);
    if (!tool->gameObject()->activeSelf()) {  // the razor is made switched off; its stage switches it on
      tool->gameObject()->SetActive(true);
      world.Step();
    }
    auto* handler = tool->GetComponent<ModelRotateHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_LT(handler->model->position().z, camera->nearClipPlane()) << "behind the camera before any touch";
    Hold({0.4f, 1.0f}, 30);  // over the head
    EXPECT_TRUE(handler->overHead);
    const float z = handler->model->position().z;
    EXPECT_GT(z, camera->nearClipPlane());
    EXPECT_LT(z, HairDepth() - 0.5f) << "drawn over the hair, the accessory and the poof";
    Hold({2.7f, -3.5f}, 30);  // beside the head, by the shoulder
    EXPECT_FALSE(handler->overHead);
    EXPECT_LT(handler->model->position().z, HairDepth());
    world.input().Release();
    world.Step();
    EXPECT_LT(handler->model->position().z, camera->nearClipPlane()) << "lifted: out of sight";
    tool->gameObject()->SetActive(false);
  }
}

TEST_F(ToolTemplatesTest, TheClippersCutUnderTheirHeadInTheFrameTheyMove) {
  MakeTool("Tool_Haircut");
  const glm::vec2 from{-0.6f, 2.2f}, to{0.6f, 2.2f};
  Hold(from, 1);
  ASSERT_EQ(MaskAt(to), engine::Color32::white());
  world.input().MoveTo(Screen(to));
  world.Step();
  EXPECT_NE(MaskAt(to), engine::Color32::white()) << "cut where the tool is now, not a frame later";
  EXPECT_NE(MaskAt((from + to) * 0.5f), engine::Color32::white()) << "and all the way along";
  EXPECT_EQ(MaskAt(to + glm::vec2(0.0f, 0.6f)), engine::Color32::white()) << "but not beyond the head's width";
}

// --- the ring: with the delay switch on, a touch cuts only once the finger has rested

TEST_F(ToolTemplatesTest, TheRingHoldsAShortTapBackAndEmptiesAsACountdownBeforeTheClippersCut) {
  ABTestingTriggers::UseDelay = true;
  ToolController* tool = MakeTool("Tool_Haircut");
  auto* ring = tool->GetComponent<IndicatorLogic>();
  ASSERT_NE(ring, nullptr);
  ASSERT_GT(ring->_delay, 0.1f);
  const glm::vec2 from{-0.6f, 2.2f}, to{0.6f, 2.2f};

  // A tap shorter than the delay, moving across the hair: nothing is cut.
  world.input().Press(Screen(from));
  world.StepSeconds(ring->_delay * 0.5f);
  world.input().MoveTo(Screen(to));
  world.Step();
  world.input().Release();
  world.Step();
  EXPECT_EQ(MaskAt((from + to) * 0.5f), engine::Color32::white()) << "a short tap cuts nothing";
  EXPECT_FALSE(ToolController::canTrimm);
  EXPECT_LT(ring->Arc(), IndicatorLogic::kFullArc) << "the countdown runs on while the lifted tool is out of sight";

  // Resting: the ring empties, clockwise from the top, then fills again and the cut begins.
  world.input().Press(Screen(from));
  world.Step();
  world.StepSeconds(ring->_delay * 0.5f);
  EXPECT_GT(ring->Arc(), IndicatorLogic::kFullArc / 4);
  EXPECT_LT(ring->Arc(), IndicatorLogic::kFullArc * 3 / 4);
  EXPECT_FALSE(ToolController::canTrimm);
  world.StepSeconds(ring->_delay * 0.5f + 0.05f);
  EXPECT_EQ(ring->Arc(), IndicatorLogic::kFullArc);
  EXPECT_TRUE(ToolController::canTrimm);
  world.input().MoveTo(Screen(to));
  world.Step();
  EXPECT_NE(MaskAt((from + to) * 0.5f), engine::Color32::white()) << "the rested finger cuts";
  world.input().Release();
  world.Step();
  EXPECT_FALSE(ToolController::canTrimm) << "and a release stops cutting at once";
}

TEST_F(ToolTemplatesTest, OnABonusLevelOrWithTheDelaySwitchOffTheRingIsFullAndATouchCutsAtOnce) {
  struct Case {
    const char* what;
    bool bonus, useDelay;
  };
  for (const Case c : {Case{"bonus level", true, true}, Case{"delay switch off", false, false}}) {
    SCOPED_TRACE(c.what);
    LevelResultData::isBonusLvl = c.bonus;
    ABTestingTriggers::UseDelay = c.useDelay;
    ToolController* tool = MakeTool("Tool_Haircut");
    auto* ring = tool->GetComponent<IndicatorLogic>();
    ASSERT_NE(ring, nullptr);
    const float y = c.bonus ? 2.2f : 1.6f;  // each case cuts hair of its own
    Hold({-0.6f, y}, 1);
    EXPECT_EQ(ring->Arc(), IndicatorLogic::kFullArc);
    world.input().MoveTo(Screen({0.6f, y}));
    world.Step();
    EXPECT_NE(MaskAt({0.0f, y}), engine::Color32::white());
    world.input().Release();
    world.Step();
    tool->gameObject()->SetActive(false);
  }
}

}  // namespace
