// The reward screens drawn by the real interface renderer at half the phone's resolution, checked
// where a fault would show: each chest's touch box lies over its picture, the prize of an opened
// chest shows above it, the wheel's segments carry their prizes' pictures round the disc.
//
// With BARBER_SCREENSHOT_DIR set, each case also writes what it drew there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/wheel_controller.h"
#include "game/rewards/wheels_segment.h"
#include "game/scenes/chest_room_screen.h"
#include "game/scenes/cosmetic_templates.h"
#include "game/scenes/single_chest_screen.h"
#include "game/scenes/wheel_screen.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

// Builds each reward screen under a canvas that draws into a texture, lets the world step, and
// then judges the picture by its pixels. Draw renders on demand and returns the result, and Pixel
// finds where an element's centre falls in it. Two pictures of the same screen are compared to
// show that something appeared or moved, and the chest room is also probed with rays from its own
// camera. Each screen is built inactive to the lifecycle, within a BuildScope, and switched on
// only after that scope has closed.
constexpr int kShotWidth = 540;
constexpr int kShotHeight = 960;

class RewardScreensLookTest : public ::testing::Test {
 protected:
  RewardScreensLookTest() {
    cosmetic_templates::RegisterCosmeticTemplates();
    engine::Screen::Set(kShotWidth, kShotHeight);
    engine::BuildScope build;
    // Made inside the build scope, so the target texture is set before the canvas's lifecycle
    // runs.
    canvas_ = engine::GameObject::CreateUI("Shot")->AddComponent<engine::Canvas>();
    // The same size as the screen set above, so one coordinate serves both for reading a pixel and
    // for casting a ray.
    canvas_->targetTexture = engine::RenderTexture::Create(kShotWidth, kShotHeight, "Shot");
  }
  // The comparisons need each returned picture to keep its pixels when the canvas is rendered
  // again.
  std::shared_ptr<engine::Texture2D> Draw(const std::string& name) {
    canvas_->Render();
    auto picture = canvas_->targetTexture->Snapshot();
    // Without the variable nothing is written. A failed save fails the test but still returns the
    // picture, so the checks go on.
    if (const char* folder = std::getenv("BARBER_SCREENSHOT_DIR")) {
      EXPECT_TRUE(picture->SavePNG(std::string(folder) + "/" + name + ".png").ok());
    }
    return picture;
  }
  glm::ivec2 Pixel(const engine::GameObject& element) {
    return glm::ivec2(canvas_->CanvasToScreen(element.rectTransform()->WorldRect().center()));
  }

  testing_support::TestWorld world_;
  engine::Canvas* canvas_ = nullptr;
};

TEST_F(RewardScreensLookTest, TheChestRoomsTouchBoxesLieOverItsChestsAndAnOpenedOneShowsItsPrize) {
  scenes::ChestRoomParts room;
  {
    engine::BuildScope build;
    room = scenes::BuildChestRoom(canvas_->transform(), nullptr);
  }
  // Touching a chest costs a key, so the room needs at least one before chest 4 is touched below.
  PlayerStatistics::Keys(2);
  room.root->SetActive(true);
  world_.Step(2);
  std::vector<Chest*> chests = engine::FindObjectsOfType<Chest>();
  ASSERT_EQ(chests.size(), static_cast<size_t>(scenes::kChestRoomChests));
  auto closed = Draw("chest_room");
  for (Chest* chest : chests) {
    // The parent of the chest object is the picture that the touch box has to cover.
    const engine::GameObject& picture = *chest->_chestObject->transform()->parent()->gameObject();
    const glm::ivec2 at = Pixel(picture);
    // The ray from the room's camera through the picture's centre meets this chest's box.
    const engine::Ray ray = room.manager->_renderCamera->ScreenPointToRay(glm::vec2(at));
    engine::RaycastHit hit;
    // Only this chest's own collider is asked, so a neighbour's box lying over the picture cannot
    // satisfy the check.
    ASSERT_TRUE(chest->GetComponent<engine::BoxCollider>()->Raycast(ray.origin, ray.direction, 1000.0f, hit));
  }
  room.manager->Touch(*chests[4]);
  // Waits past the whole opening, so the second picture shows its end and not a frame on the way.
  world_.StepSeconds(chests[4]->GetDuration() + 0.5f);
  auto opened = Draw("chest_opened");
  const glm::ivec2 prize = Pixel(*chests[4]->_prizeImageHolder->gameObject());
  EXPECT_FALSE(closed->GetPixel32(prize.x, prize.y) == opened->GetPixel32(prize.x, prize.y))
      << "the prize shows over the opened chest";
  EXPECT_TRUE(world_.NoErrors());
}

TEST_F(RewardScreensLookTest, TheSingleChestShowsItsItemAboveTheChest) {
  scenes::SingleChestParts screen;
  {
    engine::BuildScope build;
    screen = scenes::BuildSingleChest(canvas_->transform());
  }
  screen.root->SetActive(true);
  world_.Step(2);
  auto picture = Draw("single_chest");
  // Depends on the order in which the builder adds children under the new item; inserting one
  // before index 2 changes what is sampled.
  const glm::ivec2 item = Pixel(*screen.newItem->transform()->GetChild(2)->gameObject());
  // Shows that something opaque enough was drawn there, not which item it is.
  EXPECT_GT(picture->GetPixel(item.x, item.y).a, 0.5f);
  EXPECT_TRUE(world_.NoErrors());
}

TEST_F(RewardScreensLookTest, TheWheelCarriesEachPrizesPictureOnItsSegment) {
  scenes::WheelScreenParts screen;
  {
    engine::BuildScope build;
    screen = scenes::BuildWheelScreen(canvas_->transform());
  }
  screen.root->SetActive(true);
  world_.Step(2);
  auto still = Draw("wheel");
  for (const auto& segment : screen.controller->_wheelSegments) {
    ASSERT_TRUE(segment->_holdedPrize);
    EXPECT_TRUE(segment->_spriteHolder->sprite);
  }
  // Half way through a spin the disc has turned and leans back: the pictures round it moved.
  ASSERT_TRUE(screen.controller->_spin->Click());
  // Half the spin time keeps the disc in motion; after the full time it would be at rest.
  world_.StepSeconds(screen.controller->_spinTime * 0.5f);
  auto spinning = Draw("wheel_spinning");
  const glm::ivec2 top = Pixel(*screen.controller->_wheelSegments[0]->gameObject());
  int moved = 0;
  // The square is 41 by 41, or 1681 pixels, and each one that differs adds 1. The limit of 400
  // asks for nearly a quarter of them, so a few changed edge pixels are not enough.
  for (int y = top.y - 20; y <= top.y + 20; ++y)
    for (int x = top.x - 20; x <= top.x + 20; ++x) moved += !(still->GetPixel32(x, y) == spinning->GetPixel32(x, y));
  EXPECT_GT(moved, 400) << "the first segment's place on the screen looks the same mid-spin";
  EXPECT_TRUE(world_.NoErrors());
}

}  // namespace
