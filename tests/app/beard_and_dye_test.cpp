// End to end: the real program, headless, driven only by scripted pointer input. On a bearded
// level the foam stage ends by itself once the can has passed over the whole beard, and the
// razor's next button appears once its blade has wiped the last foam; on a colour level the hair
// takes the dye of the swatch the player picked.
//
// With BARBER_SCREENSHOT_DIR set, the frames are also written there as beard.png, foamed.png,
// shaved.png and dyed.png (the screenshots of docs/screenshots/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/json/json.h"
#include "tests/app/program_run.h"

namespace fs = std::filesystem;

namespace {

using app_tests::RunProgram;

constexpr int kWidth = 540, kHeight = 960;  // the program's default window
// Where the player presses, as fractions of the window from its top left (canvas 1080 x 1920).
constexpr const char* kScene = "0.5 0.45";         // the customer: no control there
constexpr const char* kStageButton = "0.5 0.906";  // next stage (canvas y -780)
// The third swatch of the dye picker (canvas (0, -560)); Level_05's third dye is a yellow.
constexpr const char* kThirdSwatch = "0.5 0.792";
// The lower face, where the beard grows: the finger sweeps it row by row.
constexpr float kFaceLeft = 0.20f, kFaceRight = 0.80f, kFaceTop = 0.44f, kFaceBottom = 0.68f;
constexpr float kRowStep = 0.02f;
constexpr int kMovesPerRow = 15;
// A stroke over the top of the hair for the dye.
constexpr glm::vec2 kDyeFrom{0.30f, 0.25f}, kDyeTo{0.70f, 0.25f};
constexpr int kDyeMoves = 30;

std::string Fraction(glm::vec2 f) { return std::to_string(f.x) + " " + std::to_string(f.y); }

// One sweep over the lower face, beginning `after` frames after the line before it.
std::string SweepTheFace(int after) {
  std::string lines = "+" + std::to_string(after) + " down " + Fraction({kFaceLeft, kFaceTop}) + "\n";
  bool rightwards = true;
  float y = kFaceTop;
  for (; y <= kFaceBottom + 1e-4f; y += kRowStep, rightwards = !rightwards)
    for (int i = 0; i < kMovesPerRow; ++i) {
      const float t = static_cast<float>(i) / (kMovesPerRow - 1);
      lines +=
          "+1 move " +
          Fraction(
              {rightwards ? kFaceLeft + (kFaceRight - kFaceLeft) * t : kFaceRight - (kFaceRight - kFaceLeft) * t, y}) +
          "\n";
    }
  return lines + "+1 up " + Fraction({0.5f, y}) + "\n";
}

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

class BeardAndDyeTest : public ::testing::Test {
 protected:
  BeardAndDyeTest() : folder(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    fs::copy(BARBER_ASSETS_DIR, folder / "assets", fs::copy_options::recursive);
  }
  void UseLevels(const engine::Json& configs) {
    const fs::path list = folder / "assets" / "LevelLists" / "Main.json";
    engine::Json json = engine::Json::parse(std::ifstream(list));
    json["configs"] = configs;
    std::ofstream(list) << json.dump(2);
  }
  // A run from a fresh data folder with `lines` of input, `frames` long; its last frame and log.
  struct Run {
    std::shared_ptr<engine::Texture2D> frame;
    std::string log;
  };
  Run Play(const std::string& name, const std::string& lines, int frames) {
    const fs::path script = folder / (name + ".txt"), shot = folder / (name + ".png"), data = folder / name;
    std::ofstream(script) << lines;
    const auto run = RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " + script.string() +
                                " --data-dir " + data.string() + " --assets " + (folder / "assets").string() +
                                " --screenshot " + shot.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto picture = engine::Texture2D::LoadPNG(shot.string());
    EXPECT_TRUE(picture) << picture.error();
    if (const char* screenshots = std::getenv("BARBER_SCREENSHOT_DIR"))
      fs::copy_file(shot, fs::path(screenshots) / (name + ".png"), fs::copy_options::overwrite_existing);
    return {picture ? picture.value() : nullptr, app_tests::ReadFile(data / "barber.log")};
  }
  // The share of pixels in a block of the window (fractions from its top left) for which `is` holds.
  static float Share(const engine::Texture2D& frame, glm::vec2 from, glm::vec2 to,
                     const std::function<bool(engine::Color32)>& is) {
    int all = 0, found = 0;
    for (int y = static_cast<int>(from.y * kHeight); y < static_cast<int>(to.y * kHeight); ++y)
      for (int x = static_cast<int>(from.x * kWidth); x < static_cast<int>(to.x * kWidth); ++x) {
        ++all;
        found += is(frame.GetPixel32(x, kHeight - 1 - y));  // the picture's rows start at the bottom
      }
    return all ? static_cast<float>(found) / static_cast<float>(all) : 0.0f;
  }
  static bool Foamy(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
  static bool Green(engine::Color32 c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; }

  app_tests::TestFolder folder;
};

// The beard's middle (between the mouth and the chin) and the next button's middle.
constexpr glm::vec2 kChinFrom{0.36f, 0.56f}, kChinTo{0.64f, 0.62f};
constexpr glm::vec2 kButtonFrom{0.40f, 0.89f}, kButtonTo{0.60f, 0.92f};

TEST_F(BeardAndDyeTest, TheFoamStageEndsByItselfAndTheRazorsNextButtonComesWithTheLastFoamGone) {
  UseLevels({"Levels/Level_08"});  // Foam, then Shaving, on a full grey beard
  const std::string start = std::string("40 tap ") + kScene + "\n";
  const Run beard = Play("beard", start, 80);
  const Run foamed = Play("foamed", start + SweepTheFace(30) + "+30 tap " + kStageButton + "\n", 300);
  const Run shaved =
      Play("shaved", start + SweepTheFace(30) + "+30 tap " + kStageButton + "\n" + SweepTheFace(10), 520);
  ASSERT_TRUE(beard.frame && foamed.frame && shaved.frame);

  EXPECT_EQ(Count(beard.log, "finished foam"), 0);
  EXPECT_EQ(Count(foamed.log, "finished foam"), 1) << foamed.log;
  EXPECT_EQ(Count(foamed.log, "nextStage"), 1) << "the foam stage ended by itself; the tap found no button";
  EXPECT_EQ(Count(foamed.log, "finished shaving"), 0) << "the razor waits while foam is left";
  EXPECT_EQ(Count(shaved.log, "finished shaving"), 1) << shaved.log;

  EXPECT_LT(Share(*beard.frame, kChinFrom, kChinTo, Foamy), 0.05f) << "a grey beard, no foam yet";
  EXPECT_GT(Share(*foamed.frame, kChinFrom, kChinTo, Foamy), 0.6f) << "the beard is under the lather";
  EXPECT_LT(Share(*shaved.frame, kChinFrom, kChinTo, Foamy), 0.03f) << "the face reads clean";
  EXPECT_LT(Share(*foamed.frame, kButtonFrom, kButtonTo, Green), 0.05f) << "no next button while foam is left";
  EXPECT_GT(Share(*shaved.frame, kButtonFrom, kButtonTo, Green), 0.5f) << "the razor's next button";
}

TEST_F(BeardAndDyeTest, ThePaintedHairTakesTheDyeOfThePickedSwatch) {
  UseLevels({"Levels/Level_05"});  // Haircut, then HairColor with a red, a blue and a yellow
  std::string lines = std::string("40 tap ") + kScene + "\n+80 tap " + kStageButton + "\n+30 tap " + kThirdSwatch +
                      "\n+10 down " + Fraction(kDyeFrom) + "\n";
  for (int i = 1; i <= kDyeMoves; ++i)
    lines += "+1 move " + Fraction(kDyeFrom + (kDyeTo - kDyeFrom) * (static_cast<float>(i) / kDyeMoves)) + "\n";
  lines += "+1 up " + Fraction(kDyeTo) + "\n";
  const Run dyed = Play("dyed", lines, 220);
  ASSERT_TRUE(dyed.frame);
  EXPECT_EQ(Count(dyed.log, "nextStage"), 1) << dyed.log;
  const auto yellow = [](engine::Color32 c) { return c.r > 150 && c.g > 120 && c.b < 90 && c.r > c.b + 100; };
  const auto red = [](engine::Color32 c) { return c.r > 120 && c.g < 90 && c.b < 90; };
  const glm::vec2 bandFrom{kDyeFrom.x + 0.05f, kDyeFrom.y - 0.005f}, bandTo{kDyeTo.x - 0.05f, kDyeTo.y + 0.005f};
  EXPECT_GT(Share(*dyed.frame, bandFrom, bandTo, yellow), 0.3f) << "the stroke painted the picked yellow";
  EXPECT_LT(Share(*dyed.frame, bandFrom, bandTo, red), 0.02f) << "not the first dye, chosen at the stage's start";
}

}  // namespace
