// End to end: the real program, headless, driven only by scripted pointer input, cuts the first
// level's customer and is scored for it. The strokes are planned from the level's own hair
// pictures (assets/Hair/Bob, Level_01's look): a finger that takes away exactly the hair outside
// the ordered look earns 3 stars, one that cuts everything at most 1, one that cuts nothing 0.
// While the finger cuts where the order allows, the customer looks happy; cutting into hair that
// should stay makes it angry: the face in the frame is compared with the face at rest.
//
// With BARBER_SCREENSHOT_DIR set, the two faces are written there as face_good.png and
// face_angry.png (the screenshots of docs/screenshots/).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

#include "tests/app/program_run.h"

namespace fs = std::filesystem;

namespace {

using app_tests::ProgramRun;
using app_tests::RunProgram;

const std::string kLook = std::string(BARBER_ASSETS_DIR) + "/Hair/Bob/";

// --- the screen: 540 x 960, the gameplay camera 10 world units tall, centred on the origin
constexpr glm::vec2 kWindow{540.0f, 960.0f};
constexpr float kPixelsPerUnit = kWindow.y / 10.0f;
// --- the customer's hair picture (CharacterLayout): 6.2 units square, centred at (0, 0.786)
constexpr float kHairSize = 6.2f;
constexpr glm::vec2 kHairCentre{0.0f, 0.6f + (0.5f - 0.47f) * kHairSize};
// --- the clippers: their trail is 0.59 units wide
constexpr float kTrailRadius = 0.295f;
// A stroke point keeps this far from ordered hair: the trail and a texel or two to spare.
constexpr float kKeepAway = kTrailRadius + 0.1f;
constexpr float kRowSpacing = 0.4f;    // between raster rows: the bands overlap
constexpr float kPointSpacing = 0.1f;  // along a row
constexpr int kRestFrames = 25;        // the ring empties before a touch cuts (0.35 s)

// Where the player presses, as fractions of the window from its top left (level_loop_test.cpp).
constexpr const char* kScene = "0.5 0.45";
constexpr const char* kPhoto = "0.5 0.906";
// The mouth, in window pixels from the top left: what the face's expressions move most.
constexpr glm::ivec2 kMouthFrom{225, 495}, kMouthTo{315, 545};

std::string Fraction(glm::vec2 world) {
  const glm::vec2 pixel(world.x * kPixelsPerUnit + kWindow.x * 0.5f, kWindow.y * 0.5f - world.y * kPixelsPerUnit);
  const glm::vec2 f = pixel / kWindow;
  return std::to_string(f.x) + " " + std::to_string(f.y);
}

// The level's hair pictures, read as the world sees them.
class Look {
 public:
  Look() {
    auto grown = engine::Texture2D::LoadPNG(kLook + "mainTexture.png");
    auto ordered = engine::Texture2D::LoadPNG(kLook + "OrderedHair.png");
    if (grown && ordered) {
      grown_ = grown.value();
      ordered_ = ordered.value();
    }
  }
  bool loaded() const { return grown_ && ordered_; }
  // Hair at a world point: grown (as the matching area sees it, more than half opaque) and ordered.
  bool Grown(glm::vec2 at) const { return Alpha(*grown_, at) > 127; }
  bool Ordered(glm::vec2 at) const { return Alpha(*ordered_, at) > 0; }
  // Is there ordered hair, or hair to cut, within `radius` of a point?
  bool OrderedNear(glm::vec2 at, float radius) const { return AnyNear(at, radius, true); }
  bool ToCutNear(glm::vec2 at, float radius) const { return AnyNear(at, radius, false); }

  // Rows of stroke points over the whole hair picture, top first.
  template <class Keep>
  std::vector<std::vector<glm::vec2>> Strokes(Keep keep) const {
    std::vector<std::vector<glm::vec2>> strokes;
    for (float y = kHairCentre.y + kHairSize * 0.5f; y > kHairCentre.y - kHairSize * 0.5f; y -= kRowSpacing) {
      std::vector<glm::vec2> run;
      for (float x = -kWindow.x * 0.5f / kPixelsPerUnit + kPointSpacing; x < kWindow.x * 0.5f / kPixelsPerUnit;
           x += kPointSpacing) {
        if (keep(glm::vec2(x, y))) {
          run.emplace_back(x, y);
        } else if (!run.empty()) {
          strokes.push_back(run);
          run.clear();
        }
      }
      if (!run.empty()) strokes.push_back(run);
    }
    return strokes;
  }

 private:
  glm::ivec2 Texel(glm::vec2 at) const {
    const glm::vec2 share = (at - kHairCentre) / kHairSize + 0.5f;
    return glm::ivec2(glm::floor(share * static_cast<float>(grown_->width())));
  }
  int Alpha(const engine::Texture2D& picture, glm::vec2 at) const {
    const glm::ivec2 t = Texel(at);
    if (t.x < 0 || t.y < 0 || t.x >= picture.width() || t.y >= picture.height()) return 0;
    return picture.GetPixel32(t.x, t.y).a;
  }
  bool AnyNear(glm::vec2 at, float radius, bool ordered) const {
    const float texel = kHairSize / static_cast<float>(grown_->width());
    const int reach = static_cast<int>(radius / texel) + 1;
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx) {
        const glm::vec2 p = at + glm::vec2(dx, dy) * texel;
        if (glm::length(p - at) > radius) continue;
        if (ordered ? Ordered(p) : Grown(p) && !Ordered(p)) return true;
      }
    return false;
  }

  std::shared_ptr<engine::Texture2D> grown_, ordered_;
};

// The script lines of strokes: each presses, rests for the ring, moves along, lifts.
std::string Script(const std::vector<std::vector<glm::vec2>>& strokes) {
  std::string lines;
  for (const auto& stroke : strokes) {
    lines += "+2 down " + Fraction(stroke.front()) + "\n";
    lines += "+" + std::to_string(kRestFrames) + " move " + Fraction(stroke.front()) + "\n";
    for (size_t i = 1; i < stroke.size(); ++i) lines += "+1 move " + Fraction(stroke[i]) + "\n";
    lines += "+1 up " + Fraction(stroke.back()) + "\n";
  }
  return lines;
}

int Frames(const std::vector<std::vector<glm::vec2>>& strokes) {
  int frames = 0;
  for (const auto& stroke : strokes) frames += 2 + kRestFrames + static_cast<int>(stroke.size());
  return frames;
}

class ScoredCutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("barber-scored-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    ASSERT_TRUE(look.loaded());
  }
  void TearDown() override { fs::remove_all(root); }

  // Plays level number 0 from a fresh data folder: the menu tapped away, the strokes, the photo;
  // returns the score the evaluation logged.
  float ScoreOf(const std::vector<std::vector<glm::vec2>>& strokes, const std::string& name) {
    const fs::path script = root / (name + ".txt"), data = root / name;
    std::ofstream(script) << "40 tap " << kScene << "\n" << Script(strokes) << "+20 tap " << kPhoto << "\n";
    // The photo shows 2.2 s, then the photo's interstitial its 3 s, before the level ends and is scored.
    const int frames = 40 + Frames(strokes) + 20 + 180 + 180;
    const ProgramRun run = RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " +
                                      script.string() + " --data-dir " + data.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(data / "barber.log");
    std::stringstream log;
    log << in.rdbuf();
    const std::string text = log.str();
    const std::string mark = "Score counted ";
    const size_t at = text.find(mark);
    if (at == std::string::npos) {
      ADD_FAILURE() << name << ": no score in the log\n" << text;
      return -1.0f;
    }
    return std::stof(text.substr(at + mark.size()));
  }
  // The last frame of level number 0 after the menu and `lines`, stopped `frames` frames in.
  std::shared_ptr<engine::Texture2D> FrameAt(const std::string& name, const std::string& lines, int frames) {
    const fs::path script = root / (name + ".txt"), shot = root / (name + ".png");
    std::ofstream(script) << "40 tap " << kScene << "\n" << lines;
    const ProgramRun run =
        RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " + script.string() +
                   " --data-dir " + (root / name).string() + " --screenshot " + shot.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto picture = engine::Texture2D::LoadPNG(shot.string());
    EXPECT_TRUE(picture) << picture.error();
    if (const char* folder = std::getenv("BARBER_SCREENSHOT_DIR"))
      fs::copy_file(shot, fs::path(folder) / (name + ".png"), fs::copy_options::overwrite_existing);
    return picture ? picture.value() : nullptr;
  }
  // Pixels of the mouth that differ clearly between two frames.
  static int MouthChange(const engine::Texture2D& a, const engine::Texture2D& b) {
    int changed = 0;
    for (int y = kMouthFrom.y; y < kMouthTo.y; ++y)
      for (int x = kMouthFrom.x; x < kMouthTo.x; ++x) {
        const int row = a.height() - 1 - y;  // the pictures' rows run from the bottom
        const engine::Color32 p = a.GetPixel32(x, row), q = b.GetPixel32(x, row);
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
      }
    return changed;
  }

  Look look;
  fs::path root;
};

TEST_F(ScoredCutTest, TakingAwayTheHairOutsideTheOrderGivesThreeStarsAllOfItAtMostOneNoneOfItNone) {
  const auto exact =
      look.Strokes([this](glm::vec2 p) { return !look.OrderedNear(p, kKeepAway) && look.ToCutNear(p, kTrailRadius); });
  const auto everything = look.Strokes([this](glm::vec2 p) { return look.Grown(p) || look.Ordered(p); });
  ASSERT_FALSE(exact.empty());
  const float exactScore = ScoreOf(exact, "exact");
  const float everythingScore = ScoreOf(everything, "everything");
  const float noneScore = ScoreOf({}, "none");
  std::cout << "scores: exact " << exactScore << ", everything " << everythingScore << ", none " << noneScore << "\n";
  EXPECT_GT(exactScore, 0.9f) << "three stars";
  EXPECT_LE(everythingScore, 0.7f) << "at most one star";
  EXPECT_LE(noneScore, 0.35f) << "no star";
}

TEST_F(ScoredCutTest, TheFaceTurnsHappyWhileCuttingRightAndAngryWhileCuttingWrong) {
  // Right: along the long ends below the ordered bob, on the customer's right (screen left).
  const auto right = look.Strokes([this](glm::vec2 p) {
    return p.x < -0.8f && !look.OrderedNear(p, kKeepAway) && look.ToCutNear(p, kTrailRadius) &&
           p.y < kHairCentre.y - 1.0f;
  });
  ASSERT_FALSE(right.empty());
  std::vector<glm::vec2> longest = right.front();
  for (const auto& stroke : right)
    if (stroke.size() > longest.size()) longest = stroke;
  // Wrong: down through the ordered hair at the side of the face.
  std::vector<glm::vec2> wrong;
  for (float y = kHairCentre.y; y > kHairCentre.y - 1.2f; y -= kPointSpacing) wrong.emplace_back(-1.6f, y);
  ASSERT_TRUE(look.Ordered(wrong[wrong.size() / 2])) << "the stroke runs through ordered hair";

  // Each run stops in the middle of its stroke, after the face has had time to change.
  const auto AlongAndBack = [](std::vector<glm::vec2> stroke) {
    std::vector<glm::vec2> path = stroke;
    for (int pass = 0; pass < 3; ++pass)
      for (auto it = stroke.rbegin(); it != stroke.rend(); ++it) path.push_back(*it);
    return path;
  };
  const auto goodPath = AlongAndBack(longest), angryPath = AlongAndBack(wrong);
  const int stopAt = 40 + 2 + kRestFrames + 20;
  const auto rest = FrameAt("face_rest", "", stopAt);
  const auto good = FrameAt("face_good", Script({goodPath}), stopAt);
  const auto angry = FrameAt("face_angry", Script({angryPath}), stopAt);
  ASSERT_TRUE(rest && good && angry);
  EXPECT_GT(MouthChange(*rest, *good), 40) << "the face changed while cutting right";
  EXPECT_GT(MouthChange(*rest, *angry), 40) << "and while cutting wrong";
  EXPECT_GT(MouthChange(*good, *angry), 40) << "to two different faces";
}

}  // namespace
