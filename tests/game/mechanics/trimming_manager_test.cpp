// The cut mask's module: freezing the mask into TrimmedZone (the latest freeze wins, and it holds
// what was emitted just before it) and clearing the freeze.
#include "game/mechanics/trimming_manager.h"

#include <gtest/gtest.h>

#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/mechanics/cut_mask_pictures.h"
#include "game/scenes/character_template.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

using engine::Color32;
using Layout = character_template::CharacterLayout;

const Color32 kRed{255, 0, 0, 255};

class TrimmingManagerTest : public tool_test::ToolTest {
 protected:
  // The world takes one step after the module is added, so each test starts with a component that
  // has already lived through a frame.
  TrimmingManagerTest() {
    manager = engine::GameObject::Create("TrimmingManager")->AddComponent<TrimmingManager>();
    world.Step();
  }
  // A trail particle at a point of the hair's square given in mask pixels.
  void Cut(glm::ivec2 pixel) {
    const glm::vec3 centre = customer->transform()->TransformPoint(Layout::HairCentre());
    const float unitsPerPixel = Layout::kHairSize / CutMaskPictures::kSize;
    engine::ParticleSystem::EmitParams p;
    // Half a pixel aims at the pixel's middle, and subtracting half of kSize moves the origin from
    // the square's corner to its centre. Pixel kSize / 2 thus lands half a pixel right of or above
    // the centre.
    p.position = glm::vec3(centre.x + (pixel.x + 0.5f - CutMaskPictures::kSize * 0.5f) * unitsPerPixel,
                           centre.y + (pixel.y + 0.5f - CutMaskPictures::kSize * 0.5f) * unitsPerPixel, 0.0f);
    p.velocity = glm::vec3(0.0f);
    p.startSize = 4.0f * unitsPerPixel;
    // The long life and the zero velocity keep a mark in place from one freeze to the next. The
    // first mark must still be drawn when the second freeze is taken.
    p.startLifetime = 100.0f;
    p.startColor = kRed.ToColor();
    TrailEmitter().Emit(p);
  }
  Color32 Frozen(glm::ivec2 pixel) const { return manager->TrimmedZone->GetPixel32(pixel.x, pixel.y); }

  TrimmingManager* manager = nullptr;
};

TEST_F(TrimmingManagerTest, AFreezeDrawsTheMaskFirstAndALaterFreezeOverwritesTheEarlierOne) {
  const glm::ivec2 first{60, 60}, second{180, 200};
  Cut(first);  // emitted, not drawn yet: the freeze draws it
  manager->SafeTrimm();
  EXPECT_EQ(Frozen(first), kRed);
  EXPECT_EQ(Frozen(second), Color32::white());
  EXPECT_EQ(manager->ReadPicture, engine::RectInt(0, 0, CutMaskPictures::kSize, CutMaskPictures::kSize));

  Cut(second);
  manager->SafeTrimm();
  EXPECT_EQ(Frozen(first), kRed);
  EXPECT_EQ(Frozen(second), kRed) << "the later state of the mask";
  EXPECT_EQ(engine::RenderTexture::active(), nullptr) << "the read target is put back";

  // With both marks gone from the emitter, red left at the first pixel could only come from the
  // earlier freeze, so white shows that a freeze replaces the picture instead of adding to it.
  TrailEmitter().Clear();
  manager->SafeTrimm();
  EXPECT_EQ(Frozen(first), Color32::white()) << "a freeze of an uncut mask is white";
}

TEST_F(TrimmingManagerTest, ResettingAndStartingTheModulePaintTheFreezeWhite) {
  Cut({100, 100});
  manager->SafeTrimm();
  ASSERT_EQ(Frozen({100, 100}), kRed);
  manager->ResetTrimmed();
  EXPECT_EQ(Frozen({100, 100}), Color32::white());
  // The particle is still alive, so this freeze brings the red back. Without it the picture would
  // already be white from ResetTrimmed, and the check after ModuleInit would prove nothing.
  manager->SafeTrimm();
  manager->ModuleInit();
  EXPECT_EQ(Frozen({100, 100}), Color32::white());
  EXPECT_EQ(TrimmingManager::Instance(), manager);
}

}  // namespace
