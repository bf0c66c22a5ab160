// Texts rasterised with SDL_ttf and a Debian font, drawn by a canvas into a render texture.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/ui/draw_fixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 64;

// Both corners are inclusive pixel indices. They start reversed (x0 = 256, x1 = -1), so the first
// inked pixel sets all four, and a blank picture keeps count 0.
struct InkBox {
  int count = 0;
  int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
  // The + 1 makes up for the inclusive far edge: ink over columns 0 to 255 gives (0 + 255 + 1) *
  // 0.5 = 128, the middle of the canvas.
  glm::vec2 center() const { return {(x0 + x1 + 1) * 0.5f, (y0 + y1 + 1) * 0.5f}; }
};

InkBox FindInk(const Texture2D& pixels) {
  InkBox box;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      // Any alpha above zero is ink, so the faint pixels of smoothed glyph edges widen the box
      // too.
      if (pixels.GetPixel32(x, y).a == 0) continue;
      ++box.count;
      box.x0 = std::min(box.x0, x);
      box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x);
      box.y1 = std::max(box.y1, y);
    }
  }
  return box;
}

class TextTest : public ui_test::DrawTest {
 protected:
  void SetUp() override {
    MakeCanvas(kWidth, kHeight);
    label = FullElement<Text>("label");
    label->text = "Hello";
    label->fontSize = 32;
    label->color = Color::red();
  }
  Text* label = nullptr;
};

TEST_F(TextTest, ADebianFontIsFoundAndTheTextDrawsInItsColour) {
  ASSERT_FALSE(Text::FindDefaultFont().empty()) << "install fonts-quicksand or fonts-dejavu-core";
  auto pixels = Render();
  InkBox ink = FindInk(*pixels);
  EXPECT_GT(ink.count, 100);
  // Upper left by default: the ink starts near the left edge, in the top half.
  EXPECT_LT(ink.x0, 8);
  // Rows count upwards from the bottom, so y1 is the highest inked row.
  EXPECT_GT(ink.y1, kHeight / 2);
  // Solid glyph pixels carry the exact colour.
  bool solidRed = false;
  // A match ends the search after its row. A blank picture runs no pass at all, since y0 = 64 is
  // past y1 = -1, and solidRed stays false.
  for (int y = ink.y0; y <= ink.y1 && !solidRed; ++y) {
    for (int x = ink.x0; x <= ink.x1; ++x) {
      if (pixels->GetPixel32(x, y) == Color32(255, 0, 0, 255)) solidRed = true;
    }
  }
  EXPECT_TRUE(solidRed);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
  label->alignment = TextAnchor::MiddleCenter;
  InkBox centred = FindInk(*Render());
  EXPECT_NEAR(centred.center().x, kWidth / 2.0f, 4.0f);
  EXPECT_NEAR(centred.center().y, kHeight / 2.0f, 8.0f);
  label->alignment = TextAnchor::LowerRight;
  InkBox lowerRight = FindInk(*Render());
  EXPECT_GT(lowerRight.x1, kWidth - 8);
  EXPECT_LT(lowerRight.y0, kHeight / 2);
}

TEST_F(TextTest, TheRasterIsCachedUntilTextSizeOrColourChange) {
  Render();
  Render();
  // Counts build up within a test: two identical renders share one raster, and each later change
  // of text, size or colour adds exactly one.
  EXPECT_EQ(label->rasterCount(), 1);
  label->CrossFadeColor(Color(0.5f, 0.5f, 0.5f, 1.0f));  // a pressed tint modulates, no new raster
  auto tinted = Render();
  EXPECT_EQ(label->rasterCount(), 1);
  int brightest = 0;
  for (const Color32& c : tinted->GetPixels32()) brightest = std::max<int>(brightest, c.r);
  // Full red under a half tint is 255 * 0.5 = 127.5, so rounding either way passes. The maximum is
  // taken because smoothed edges may be dimmer.
  EXPECT_NEAR(brightest, 128, 1);
  label->text = "World";
  Render();
  EXPECT_EQ(label->rasterCount(), 2);
  label->fontSize = 20;
  Render();
  EXPECT_EQ(label->rasterCount(), 3);
  label->color = Color::blue();
  Render();
  EXPECT_EQ(label->rasterCount(), 4);
}

TEST_F(TextTest, BestFitShrinksALongTextIntoItsRect) {
  label->text = "A sentence far too long for this small box";
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 6;
  label->resizeTextMaxSize = 60;
  InkBox ink = FindInk(*Render());
  EXPECT_LT(label->renderedFontSize(), 60);
  EXPECT_GE(label->renderedFontSize(), 6);
  // An assertion that stops the test here, because the next lines dereference the texture.
  ASSERT_TRUE(label->renderedTexture());
  EXPECT_LE(label->renderedTexture()->width(), kWidth);
  EXPECT_LE(label->renderedTexture()->height(), kHeight);
  EXPECT_GT(ink.count, 0);
}

TEST_F(TextTest, AMissingFontIsOneErrorAndDrawsNothing) {
  label->fontPath = "/nonexistent/fonts/Missing.ttf";
  InkBox ink = FindInk(*Render());
  label->text = "Another";  // a new raster meets the same fault: not logged again
  Render();
  EXPECT_EQ(ink.count, 0);
  // Only error lines naming the missing file count, so other log output cannot change the result.
  int errors = 0;
  for (const auto& line : tw.log().lines()) {
    if (line.level == LogLevel::Error && line.text.find("Missing.ttf") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 1);
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
  label->text.clear();
  EXPECT_EQ(FindInk(*Render()).count, 0);
}

}  // namespace
