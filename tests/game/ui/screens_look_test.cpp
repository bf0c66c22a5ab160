// The windows as the player sees them, drawn by the real renderer at 540 x 960: a level in its
// first stage, the polaroid, the result with its stars and money, the accessory filling up. The
// pictures are checked where a fault would show (stars drawn or not, the polaroid's white frame),
// and BARBER_UPDATE_SCREENSHOTS=1 writes them to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/texture2d.h"
#include "engine/services/local_ads_provider.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/level/scene_level.h"
#include "game/mechanics/evaluate.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kCanvasScale = 0.5f;  // the 1080 x 1920 canvas on this screen
constexpr int kHaircutThenColour = 5;

class ScreensLookTest : public GameplayTest {
 protected:
  ScreensLookTest() {
    engine::Screen::Set(kWidth, kHeight);
    if (!engine::GraphicsDevice::Open({}).ok()) ADD_FAILURE() << "no graphics device";
    engine::RenderSystem::Install(world.world());
  }
  std::shared_ptr<engine::Texture2D> Screen(const std::string& name) {
    world.Step();
    auto picture = engine::GraphicsDevice::current()->ReadScreen();
    if (picture && std::getenv("BARBER_UPDATE_SCREENSHOTS")) {
      const auto folder = std::filesystem::path(BARBER_ASSETS_DIR).parent_path() / "docs" / "screenshots";
      EXPECT_TRUE(picture->SavePNG((folder / (name + ".png")).string()));
    }
    return picture;
  }
  // Pixels near a canvas point (units from the canvas centre) whose colour passes `test`.
  static int Count(const engine::Texture2D& screen, glm::vec2 canvasAt, int radius,
                   const std::function<bool(engine::Color32)>& test) {
    const int cx = static_cast<int>(kWidth / 2 + canvasAt.x * kCanvasScale);
    const int cy = static_cast<int>(kHeight / 2 + canvasAt.y * kCanvasScale);
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x) n += test(screen.GetPixel32(x, y));
    return n;
  }
  static bool Gold(engine::Color32 c) { return c.r > 230 && c.g > 160 && c.g < 225 && c.b < 90; }
  static bool White(engine::Color32 c) { return c.r > 225 && c.g > 220 && c.b > 210; }
  static bool Slate(engine::Color32 c) {
    return c.r > 180 && c.r < 215 && c.g > 190 && c.g < 220 && c.b > 200 && c.b < 235;
  }
  void TapScene() {
    world.input().Press({kWidth * 0.5f, kHeight * 0.5f});
    world.input().Release();
    world.Step(2);
  }
};

TEST_F(ScreensLookTest, ALevelThePolaroidTheResultWithItsStarsAndTheAccessoryFilling) {
  UseLevels({kHaircutThenColour});
  PlayerStatistics::TotalStars(1);  // the accessory is part way
  StartAt(0);
  TapScene();
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._nextButton); }));
  world.StepSeconds(0.5f);
  auto level = Screen("level_mid_stage");
  ASSERT_TRUE(level);
  EXPECT_GT(Count(*level, {0.0f, -780.0f}, 10, [](engine::Color32 c) { return c.g > 150 && c.r < 150; }), 50)
      << "the green next button at the bottom";

  ASSERT_TRUE(Press(window()._nextButton));
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._polaroidButton); }));
  // The window shows the level's score; this look is of a head scored 87 %.
  SceneLevel::FinishedLvl.Add(engine::EventKey{this, "score"}, [] { Evaluate::score = 0.874f; });
  ASSERT_TRUE(Press(window()._polaroidButton));
  world.StepSeconds(0.5f);
  auto polaroid = Screen("polaroid");
  ASSERT_TRUE(polaroid);
  EXPECT_GT(Count(*polaroid, {0.0f, -250.0f}, 8, White), 200) << "the polaroid's white margin";

  const float interstitial = engine::LocalAdsSettings{}.interstitialSeconds;
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }, window()._waitTime + interstitial + 2.0f));
  world.StepSeconds(2.6f);  // the bar has filled and the stars have popped in
  auto shownResult = Screen("result_stars_money");
  ASSERT_TRUE(shownResult);
  EXPECT_GT(Count(*shownResult, {-190.0f, -60.0f}, 10, Gold), 150) << "the first star";
  EXPECT_GT(Count(*shownResult, {0.0f, -34.0f}, 10, Gold), 150) << "the second star";
  EXPECT_GT(Count(*shownResult, {190.0f, -60.0f}, 10, Slate), 150) << "an empty slot for the third at 87 %";
  EXPECT_LT(Count(*shownResult, {190.0f, -60.0f}, 10, Gold), 40) << "(a confetti piece may fly over it)";
  EXPECT_EQ(result()._score->text, "87%");

  ASSERT_TRUE(Press(result()._noThx));
  world.StepSeconds(1.1f);
  auto filling = Screen("accessory_fill");
  ASSERT_TRUE(filling);
  EXPECT_TRUE(result().fillRoot->activeInHierarchy());
  EXPECT_EQ(PlayerStatistics::Money(), 150);
}

}  // namespace
