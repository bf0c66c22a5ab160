// The shipped tools on a seated customer: out of sight until touched, their models hovering in
// front of the hair, and the clippers' cut in the mask in the very frame the tool moved.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/mechanics/cut_mask_pictures.h"
#include "game/mechanics/model_rotate_handler.h"
#include "game/scenes/character_template.h"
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

}  // namespace
