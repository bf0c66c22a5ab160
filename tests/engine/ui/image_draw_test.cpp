// Images drawn by a canvas: fills, sprites and the screen overlay, checked pixel by pixel.
#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/draw_fixture.h"

using namespace engine;

namespace {

// One canvas unit is one pixel, and 32 divides by 4, so half and quarter fills end on pixel
// borders at 16 and 8. That is what allows exact comparison without a tolerance at the edges.
constexpr int kSize = 32;
// Opaque, so the pixel read back is the colour itself with nothing blended in, and with three
// different channels, so swapped ones would show.
const Color32 kInk{200, 30, 40, 255};
// What a pixel reads as when nothing was painted on it.
const Color32 kEmpty{0, 0, 0, 0};

using ImageDrawTest = ui_test::DrawTest;

TEST_F(ImageDrawTest, FilledImagesCoverExactlyTheirFilledPart) {
  struct Case {
    const char* name;
    ImageType type;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Says for each pixel whether it should be painted; y counts from the bottom row.
    std::function<bool(int x, int y)> inside;
  };
  const int half = kSize / 2;
  // For radial fills the origins used are 0 for the bottom, 2 for the top and 3 for the left.
  // Clockwise from the bottom goes up the left side first, so half covers x < 16. A quarter from
  // the top covers the upper right, and three quarters from the left leave out only the lower
  // left.
  const Case cases[] = {
      {"horizontal half from the left", ImageType::Filled, FillMethod::Horizontal, 0, true, 0.5f,
       [&](int x, int) { return x < half; }},
      {"horizontal half from the right", ImageType::Filled, FillMethod::Horizontal, 1, true, 0.5f,
       [&](int x, int) { return x >= half; }},
      {"vertical quarter from the bottom", ImageType::Filled, FillMethod::Vertical, 0, true, 0.25f,
       [&](int, int y) { return y < kSize / 4; }},
      {"radial half clockwise from the bottom", ImageType::Filled, FillMethod::Radial360, 0, true, 0.5f,
       [&](int x, int) { return x < half; }},
      {"radial half anticlockwise from the bottom", ImageType::Filled, FillMethod::Radial360, 0, false, 0.5f,
       [&](int x, int) { return x >= half; }},
      {"radial quarter clockwise from the top", ImageType::Filled, FillMethod::Radial360, 2, true, 0.25f,
       [&](int x, int y) { return x >= half && y >= half; }},
      {"radial three quarters clockwise from the left", ImageType::Filled, FillMethod::Radial360, 3, true, 0.75f,
       [&](int x, int y) { return !(x < half && y < half); }},
      {"empty fill", ImageType::Filled, FillMethod::Horizontal, 0, true, 0.0f, [](int, int) { return false; }},
      {"simple ignores the fill", ImageType::Simple, FillMethod::Horizontal, 0, true, 0.0f,
       [](int, int) { return true; }},
  };
  MakeCanvas(kSize, kSize);
  auto* image = FullElement<Image>("bar");
  image->color = kInk.ToColor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One image serves all the cases, so each sets every fill property, including those its type
    // ignores.
    image->type = c.type;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount(c.amount);
    // Each Render has to start from an empty target: the empty fill comes after a three-quarter
    // one and must find none of its pixels left.
    auto pixels = Render();
    // Counting gives one failure per case instead of up to 1024 messages.
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (pixels->GetPixel32(x, y) != (c.inside(x, y) ? kInk : kEmpty)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(ImageDrawTest, SpriteImagesShowTheirTexelsAndCanKeepTheirAspect) {
  auto picture = Texture2D::Create(2, 1);
  picture->SetPixel(0, 0, Color32(255, 0, 0, 255));
  picture->SetPixel(1, 0, Color32(0, 0, 255, 255));
  picture->Apply();
  MakeCanvas(kSize, kSize);
  auto* image = FullElement<Image>("picture");
  image->sprite = Sprite::Create(picture);

  // Each of the two texels is stretched to 16 pixels. The samples at x 3 and 28 stay well away
  // from the seam at 16.
  auto stretched = Render();
  EXPECT_EQ(stretched->GetPixel32(3, 30), Color32(255, 0, 0, 255));
  EXPECT_EQ(stretched->GetPixel32(28, 1), Color32(0, 0, 255, 255));

  image->preserveAspect = true;  // 2:1 in a square: 32 x 16, centred
  auto kept = Render();
  // The picture is 16 high and starts at (32 - 16) / 2 = 8, so it fills rows 8 to 23. The samples
  // sit on both sides of each edge: 7 and 8, 23 and 24.
  EXPECT_EQ(kept->GetPixel32(3, 7), kEmpty);
  EXPECT_EQ(kept->GetPixel32(3, 8), Color32(255, 0, 0, 255));
  EXPECT_EQ(kept->GetPixel32(28, 23), Color32(0, 0, 255, 255));
  EXPECT_EQ(kept->GetPixel32(28, 24), kEmpty);
}

TEST_F(ImageDrawTest, LaterSiblingsDrawOverEarlierOnes) {
  MakeCanvas(kSize, kSize);
  auto* back = FullElement<Image>("back");
  back->color = Color::blue();
  auto* front = FullElement<Image>("front");
  front->color = Color::green();
  front->type = ImageType::Filled;
  // The front image covers only the left half, so one render shows both results: green on top at x
  // 4, and the blue one still there at x 28.
  front->fillAmount(0.5f);
  auto pixels = Render();
  EXPECT_EQ(pixels->GetPixel32(4, 4), Color32(0, 255, 0, 255));
  EXPECT_EQ(pixels->GetPixel32(28, 4), Color32(0, 0, 255, 255));
}

// Unlike the tests above, this canvas has no target texture, and nobody calls Render on it. A
// single step has to draw the camera and then the canvas; the other way round, the blue background
// would wipe out the bar.
TEST(ScreenCanvasDraw, CanvasesDrawOverTheScreenCamerasEachFrame) {
  testing_support::TestWorld tw;
  Screen::Set(108, 192);  // a tenth of the reference resolution
  ASSERT_TRUE(GraphicsDevice::Open({}).ok());
  RenderSystem::Install(tw.world());
  auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
  cam->backgroundColor(Color::blue());

  auto* canvasObject = GameObject::CreateUI("canvas");
  canvasObject->AddComponent<Canvas>();
  auto* bar = GameObject::CreateUI("bar", canvasObject->transform());
  bar->rectTransform()->Stretch();
  auto* image = bar->AddComponent<Image>();
  image->color = Color::red();
  image->type = ImageType::Filled;
  image->fillAmount(0.5f);
  tw.Step();

  auto screen = GraphicsDevice::current()->ReadScreen();
  // Checked with ASSERT because the loop below reads through the result.
  ASSERT_TRUE(screen);
  int wrong = 0;
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 108; ++x) {
      // Half of the 108 pixels is 54: the bar's red to the left, the camera's blue to the right.
      if (screen->GetPixel32(x, y) != (x < 54 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255))) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
