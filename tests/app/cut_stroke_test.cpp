// End to end: the real program, headless, driven only by scripted pointer input. A stroke of the
// clippers across the customer's hair removes the hair along the stroke's band and nowhere else:
// the last frame of a run with the stroke is compared with the last frame of a run without it.
//
// With BARBER_SCREENSHOT_DIR set, the two frames are also written there as cut_before.png and
// cut_after.png (the screenshots of docs/screenshots/).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <string>

#include "engine/graphics/texture2d.h"

namespace fs = std::filesystem;

namespace {

const std::string kProgram = std::string(BARBER_BINARY_DIR) + "/app/barber";
constexpr int kWidth = 540, kHeight = 960;  // the program's default window
constexpr int kFrames = 150;
// The stroke, as fractions of the window from its top left: across the top of the head, over
// the hair, twenty frames long.
constexpr glm::vec2 kFrom{0.30f, 0.235f}, kTo{0.70f, 0.245f};
constexpr int kStrokeFrames = 20;
// The finger rests this long before it moves: the ring around the tool empties first, and only
// then does the tool cut.
constexpr int kRestFrames = 30;
// The clippers' trail is 0.59 world units wide; the gameplay camera shows 10 units over the
// window's height. What the band may reach beyond that: the hair's texels are 2.3 pixels wide here.
constexpr float kBandRadius = 0.59f * 0.5f * kHeight / 10.0f;
constexpr float kEdge = 4.0f;

int RunProgram(const std::string& arguments) {
  std::array<char, 4096> buffer{};
  FILE* pipe = popen((kProgram + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  while (fread(buffer.data(), 1, buffer.size(), pipe) > 0) {
  }
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class CutStrokeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("barber-cut-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // The last frame of a run from a fresh data folder: the menu tapped away, then `lines`.
  std::shared_ptr<engine::Texture2D> LastFrame(const std::string& name, const std::string& lines) {
    const fs::path script = root / (name + ".txt"), shot = root / (name + ".png");
    std::ofstream(script) << "40 tap 0.5 0.45\n" << lines;
    const int code =
        RunProgram("--headless --frames " + std::to_string(kFrames) + " --input-script " + script.string() +
                   " --data-dir " + (root / name).string() + " --screenshot " + shot.string());
    EXPECT_EQ(code, 0) << name;
    auto picture = engine::Texture2D::LoadPNG(shot.string());
    EXPECT_TRUE(picture) << picture.error();
    if (const char* folder = std::getenv("BARBER_SCREENSHOT_DIR"))
      fs::copy_file(shot, fs::path(folder) / ("cut_" + name + ".png"), fs::copy_options::overwrite_existing);
    return picture ? picture.value() : nullptr;
  }
  static std::string Stroke() {
    std::string lines = "70 down " + Fraction(kFrom) + "\n";
    lines += "+" + std::to_string(kRestFrames) + " move " + Fraction(kFrom) + "\n";
    for (int i = 1; i <= kStrokeFrames; ++i)
      lines += "+1 move " + Fraction(kFrom + (kTo - kFrom) * (static_cast<float>(i) / kStrokeFrames)) + "\n";
    return lines + "+1 up " + Fraction(kTo) + "\n";
  }
  static std::string Fraction(glm::vec2 f) { return std::to_string(f.x) + " " + std::to_string(f.y); }
  // Pixels of the screenshot (lower-left origin) from the stroke's centre line.
  static float FromStroke(int x, int y) {
    const glm::vec2 a = kFrom * glm::vec2(kWidth, kHeight), b = kTo * glm::vec2(kWidth, kHeight);
    const glm::vec2 p(x + 0.5f, kHeight - 1 - y + 0.5f);  // to window pixels from the top left
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
  }

  fs::path root;
};

TEST_F(CutStrokeTest, AStrokeAcrossTheHairRemovesTheHairAlongItsBandAndNowhereElse) {
  const auto before = LastFrame("before", "");
  const auto after = LastFrame("after", Stroke());
  ASSERT_TRUE(before && after);
  ASSERT_EQ(after->width(), kWidth);
  ASSERT_EQ(after->height(), kHeight);
  int outside = 0, centre = 0, centreChanged = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool changed = !(before->GetPixel32(x, y) == after->GetPixel32(x, y));
      const float distance = FromStroke(x, y);
      if (distance > kBandRadius + kEdge) outside += changed;
      if (distance < 1.0f) {
        ++centre;
        centreChanged += changed;
      }
    }
  EXPECT_EQ(outside, 0) << "pixels changed away from the stroke (the lifted tool shows nowhere)";
  ASSERT_GT(centre, 0);
  EXPECT_GT(static_cast<float>(centreChanged) / centre, 0.8f)
      << centreChanged << " of " << centre << " pixels under the stroke's middle lost their hair";
}

}  // namespace
