// The frame's rendering: screen cameras by depth, on-demand target cameras, overlays, screenshots.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_system.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// Steps a world whose rendering is installed over an open graphics device, then reads the screen
// back pixel by pixel. SetUp opens the device before it installs RenderSystem, and the tests rely
// on both. A camera without a target texture draws to the screen during world.Step(), while one
// with a texture waits for its own Render() call. The window mode comparison at the end stands
// outside the fixture because it opens a device for each mode.
class RenderSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed open is fatal here, so the test body, which dereferences the current device, does
    // not run.
    ASSERT_TRUE(GraphicsDevice::Open({WindowMode::None, kTargetSize, kTargetSize, {}}));
    RenderSystem::Install(world.world());
  }
  // Taking the target texture away is what turns the camera into one that draws to the screen.
  Camera* ScreenCamera(float depth, Color background) {
    Camera* camera = TargetCamera();
    camera->targetTexture(nullptr);
    camera->depth(depth);
    camera->backgroundColor(background);
    return camera;
  }
  Color32 ScreenPixel(int x, int y) { return GraphicsDevice::current()->ReadScreen()->GetPixel32(x, y); }

  testing_support::TestWorld world;
};

// Paints a block of the screen in one colour.
RenderOverlays::Drawer Block(RectInt block, Color32 color) {
  // Captures by value, because the drawer runs in a later frame, after Block has returned.
  return [block, color](Painter& screen) { screen.Clear(color.ToColor(), block); };
}

}  // namespace

TEST_F(RenderSystemTest, ScreenCamerasRenderEveryFrameInDepthOrder) {
  Camera* top = ScreenCamera(2.0f, Color::red());
  Camera* bottom = ScreenCamera(1.0f, Color::blue());  // created later, drawn first
  top->clearFlags(CameraClearFlags::Nothing);
  // Covers only the middle, so the corner pixel shows the background alone.
  SpriteAt(SolidTexture(2, 2, Green()), {0, 0, 0});
  world.Step(3);
  EXPECT_EQ(top->renderCount(), 3);
  EXPECT_EQ(bottom->renderCount(), 3);
  EXPECT_EQ(ScreenPixel(0, 0), Blue()) << "the later camera keeps what the earlier one drew";
  EXPECT_EQ(ScreenPixel(kCenter, kCenter), Green());
  EXPECT_EQ(GraphicsDevice::current()->presentCount(), 3);

  // Now both cameras clear, so the last one to draw decides the corner: red proves that top
  // follows bottom.
  top->clearFlags(CameraClearFlags::SolidColor);
  world.Step();
  EXPECT_EQ(ScreenPixel(0, 0), Red());
}

TEST_F(RenderSystemTest, CamerasWithATargetTextureRenderOnlyOnDemand) {
  Camera* onDemand = TargetCamera();
  Camera* disabled = ScreenCamera(0.0f, Color::red());
  // Enabled, this camera would render in both steps, as it has no target texture.
  disabled->enabled(false);
  world.Step(2);
  EXPECT_EQ(onDemand->renderCount(), 0);
  EXPECT_EQ(disabled->renderCount(), 0);
  onDemand->Render();
  EXPECT_EQ(onDemand->renderCount(), 1);
  EXPECT_EQ(onDemand->targetTexture()->Snapshot()->GetPixel32(0, 0), White());
}

// A picture only the screen shows is not drawn while nobody draws the screen; one the game reads
// back always is, and everything draws again once the screen does.
TEST_F(RenderSystemTest, CamerasShowingOnlyOnScreenSkipTheirRendersWhileTheScreenIsNotDrawn) {
  Camera* shown = TargetCamera();
  shown->showsOnScreenOnly(true);
  Camera* readBack = TargetCamera();
  EXPECT_TRUE(ScreenIsDrawn());
  NoScreenDrawing::Install(world.world());
  EXPECT_FALSE(ScreenIsDrawn());
  // Red marks the old content. A render that went through would clear it to white, so the pixel
  // tells a skipped render from a finished one.
  shown->targetTexture()->Clear(Color::red());
  shown->Render();
  readBack->Render();
  EXPECT_EQ(shown->renderCount(), 0);
  EXPECT_EQ(shown->targetTexture()->Snapshot()->GetPixel32(0, 0), Color32(255, 0, 0, 255)) << "left as it was";
  EXPECT_EQ(readBack->renderCount(), 1);
  // Installing RenderSystem again brings screen drawing back. The skipped render is not made up
  // for: the count reaches 1 only with the next Render() call.
  RenderSystem::Install(world.world());
  EXPECT_TRUE(ScreenIsDrawn());
  shown->Render();
  EXPECT_EQ(shown->renderCount(), 1);
  EXPECT_EQ(shown->targetTexture()->Snapshot()->GetPixel32(0, 0), White());
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheCamerasInTheirOrderWhileRegistered) {
  ScreenCamera(0.0f, Color::white());
  // Registered first but with the higher order, so the order number and not the time of
  // registration decides. The blocks share pixels 2 to 3 on both axes: (3, 3) lies in both, (5, 5)
  // only in the red one.
  OverlayRegistration late = RenderOverlays::Add(10, Block(RectInt(0, 0, 4, 4), Blue()));
  OverlayRegistration early = RenderOverlays::Add(1, Block(RectInt(2, 2, 4, 4), Red()));
  world.Step();
  EXPECT_EQ(ScreenPixel(3, 3), Blue()) << "higher order draws later";
  EXPECT_EQ(ScreenPixel(5, 5), Red());
  EXPECT_EQ(ScreenPixel(20, 20), White());

  late.reset();
  EXPECT_FALSE(late.active());
  world.Step();
  EXPECT_EQ(ScreenPixel(3, 3), Red());
  {
    // Lives only to the end of this block; together with the early overlay it makes two.
    OverlayRegistration scoped = RenderOverlays::Add(0, Block(RectInt(20, 20, 1, 1), Green()));
    EXPECT_EQ(RenderOverlays::Count(), 2u);
  }
  EXPECT_EQ(RenderOverlays::Count(), 1u) << "a registration going away removes its overlay";
}

TEST_F(RenderSystemTest, ScreenshotIsThePresentedPicture) {
  ScreenCamera(0.0f, Color::white());
  auto picture = PatternTexture(4, 4);
  SpriteAt(picture, {-8, -8, 0});
  world.Step();
  auto shot = GraphicsDevice::current()->ReadScreen();
  // The sprite's lower-left corner at -8 lands on pixel 16 - 8 = 8, so the picture fills 8 to 11
  // on both axes.
  EXPECT_TRUE(PixelsMatch(
      *shot, [&](int x, int y) { return InBlock(x, y, 8, 8, 4, 4) ? picture->GetPixel32(x - 8, y - 8) : White(); }));
  const std::string file =
      (std::filesystem::temp_directory_path() / ("barber_graphics_shot_" + std::to_string(::getpid()) + ".png"))
          .string();
  ASSERT_TRUE(GraphicsDevice::current()->SaveScreenshot(file));
  auto loaded = Texture2D::LoadPNG(file);
  ASSERT_TRUE(loaded) << loaded.error();
  // PNG is lossless, so the file must give back exactly the pixels read from the screen.
  EXPECT_EQ(loaded.value()->GetPixels32(), shot->GetPixels32());
}

TEST(GraphicsDevice, OffscreenWindowGivesTheSamePictureAsNoWindow) {
  std::vector<Color32> pictures[2];
  const WindowMode modes[] = {WindowMode::None, WindowMode::Offscreen};
  for (int i = 0; i < 2; ++i) {
    // Each pass gets a new world and opens its own device, so the two pictures differ only if the
    // window mode matters.
    testing_support::TestWorld world;
    ASSERT_TRUE(GraphicsDevice::Open({modes[i], kTargetSize, kTargetSize, "test"}));
    EXPECT_EQ(Screen::width(), kTargetSize);
    RenderSystem::Install(world.world());
    Camera* camera = TargetCamera();
    camera->targetTexture(nullptr);
    SpriteAt(PatternTexture(4, 4), {0, 0, 0});
    world.Step();
    pictures[i] = GraphicsDevice::current()->ReadScreen()->GetPixels32();
  }
  EXPECT_EQ(pictures[0], pictures[1]);
}
