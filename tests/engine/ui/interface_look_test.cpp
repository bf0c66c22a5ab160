// What the windows rely on from the interface kit: turned elements draw and take the pointer
// turned, a held button shows its pressed face, texts follow their element's scale, and an
// overlay camera draws between the canvases of lower and higher order.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay_camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_geometry.h"
#include "tests/engine/ui/draw_fixture.h"

using namespace engine;

namespace {

constexpr int kSize = 64;
const Color32 kRed{255, 0, 0, 255};

// Turns around the z axis. Positive angles go anticlockwise, so 90 degrees takes an element's
// right end to the top.
glm::quat TurnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

using InterfaceLookTest = ui_test::DrawTest;

TEST_F(InterfaceLookTest, ATurnedElementAndItsChildrenDrawTurnedAroundItsPivot) {
  MakeCanvas(kSize, kSize);
  // A bar across the middle, turned a quarter: it stands upright.
  auto* barObject = GameObject::CreateUI("bar", canvasObject->transform());
  // Unturned, the bar would cover x 8 to 56 and y 28 to 36; turned around its centre at (32, 32)
  // it covers x 28 to 36 and y 8 to 56. The samples at (32, 10) and (10, 32) each lie in just one
  // of the two.
  barObject->rectTransform()->sizeDelta = {48.0f, 8.0f};
  barObject->rectTransform()->localRotation(TurnedBy(90.0f));
  barObject->AddComponent<Image>()->color = Color::red();
  // A child at the bar's right end goes with it to the top.
  auto* tip = GameObject::CreateUI("tip", barObject->transform());
  tip->rectTransform()->sizeDelta = {6.0f, 6.0f};
  // 20 to the right of the bar's centre is (52, 32) before the turn and (32, 52) after it.
  tip->rectTransform()->anchoredPosition = {20.0f, 0.0f};
  tip->AddComponent<Image>()->color = Color::green();

  auto pixels = Render();
  EXPECT_EQ(pixels->GetPixel32(32, 10), kRed) << "the bar runs up and down";
  EXPECT_NE(pixels->GetPixel32(10, 32), kRed) << "not across";
  EXPECT_EQ(pixels->GetPixel32(32, 52), Color32(0, 255, 0, 255)) << "the child turned with it";
}

TEST_F(InterfaceLookTest, TheTurnMapsBothWaysSoHitsLandWhereTheElementShows) {
  MakeCanvas(kSize, kSize);
  auto* object = GameObject::CreateUI("card", canvasObject->transform());
  object->rectTransform()->sizeDelta = {40.0f, 10.0f};
  object->rectTransform()->localRotation(TurnedBy(90.0f));
  auto* image = object->AddComponent<Image>();
  // Nothing is rendered or stepped in this test, so the layout is brought up to date by hand
  // before the rects are used.
  canvas->UpdateLayout();
  const RectTransform& rt = *object->rectTransform();
  // TurnOut goes from the layout, where the card lies flat, to where it shows; TurnIn goes back.
  // The point 20 to the right of the centre (32, 32) comes out 20 above it.
  const glm::vec2 shown = ui_geometry::TurnOut(rt, {52.0f, 32.0f});
  EXPECT_NEAR(shown.x, 32.0f, 1e-4f);
  EXPECT_NEAR(shown.y, 52.0f, 1e-4f);
  const glm::vec2 back = ui_geometry::TurnIn(rt, shown);
  EXPECT_NEAR(back.x, 52.0f, 1e-4f);
  EXPECT_NEAR(back.y, 32.0f, 1e-4f);
  // Raycast is given points in the flat layout, so a pointer position goes through TurnIn first.
  // (32, 50) becomes (50, 32), inside the card's x 12 to 52; (50, 32) becomes (32, 14), below its
  // y 27 to 37.
  EXPECT_TRUE(image->Raycast(ui_geometry::TurnIn(rt, {32.0f, 50.0f}))) << "where it shows";
  EXPECT_FALSE(image->Raycast(ui_geometry::TurnIn(rt, {50.0f, 32.0f}))) << "where it lay before the turn";
}

TEST(PressedFaceTest, AHeldButtonShowsItsPressedFaceAndItsOwnOnceReleased) {
  testing_support::TestWorld tw;
  Screen::Set(100, 100);
  auto* canvasObject = GameObject::CreateUI("canvas");
  // The reference equals the screen, so units are pixels and the 40 x 40 button covers 30 to 70
  // around the press at 50.
  canvasObject->AddComponent<Canvas>()->referenceResolution = {100.0f, 100.0f};
  // This test does not use the drawing fixture, and it makes its own event system to deliver the
  // presses.
  GameObject::Create("events")->AddComponent<EventSystem>();
  auto* object = GameObject::CreateUI("button", canvasObject->transform());
  object->rectTransform()->sizeDelta = {40.0f, 40.0f};
  auto* face = object->AddComponent<Image>();
  // The test compares which sprite the image holds and draws nothing, so the texels need no
  // colours.
  auto up = Sprite::Create(Texture2D::Create(1, 1, TextureFormat::RGBA32, "up"));
  auto down = Sprite::Create(Texture2D::Create(1, 1, TextureFormat::RGBA32, "down"));
  face->sprite = up;
  auto* button = object->AddComponent<Button>();
  button->pressedSprite = down;
  int clicks = 0;
  button->onClick.Add(EventKey{&tw, "click"}, [&] { ++clicks; });

  tw.input().Press({50.0f, 50.0f});
  tw.Step();
  // The pressed sprite takes the place of the image's own one, so the button has to keep that one
  // to put it back on release.
  EXPECT_EQ(face->sprite, down);
  tw.input().Release();
  tw.Step();
  EXPECT_EQ(face->sprite, up);
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  tw.input().Press({50.0f, 50.0f});
  tw.Step();
  EXPECT_EQ(face->sprite, up) << "a button that takes no input is not pressed";
}

TEST_F(InterfaceLookTest, ATextDrawsAtItsElementsScaleWithoutRasterisingAgain) {
  MakeCanvas(kSize, kSize);
  auto* text = FullElement<Text>("label");
  text->text = "Go";
  text->fontSize = 24;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::white();
  // Counts pixels more than half opaque, so faint edges of the letters do not weigh in.
  auto count = [](const Texture2D& p) {
    int lit = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) lit += p.GetPixel32(x, y).a > 128;
    return lit;
  };
  const int full = count(*Render());
  // With nothing drawn at full size, the comparisons below would say nothing about scaling.
  ASSERT_GT(full, 0);
  // Read after the first Render, so the rasterising that the text needs anyway is already counted.
  const int rasters = text->rasterCount();
  // Half in both directions is about a quarter of the pixels. The limit of half the count leaves
  // room for edges that fall differently at the small size.
  text->transform()->localScale({0.5f, 0.5f, 1.0f});
  const int half = count(*Render());
  EXPECT_LT(half, full / 2) << "a quarter of the area, give or take the edges";
  EXPECT_GT(half, 0);
  text->transform()->localScale({0.0f, 0.0f, 1.0f});
  EXPECT_EQ(count(*Render()), 0) << "a text scaled to nothing shows nothing";
  EXPECT_EQ(text->rasterCount(), rasters) << "scaling does not rasterise again";
}

TEST(OverlayCameraTest, ItDrawsOverCanvasesUpToItsOrderAndUnderTheOnesAbove) {
  testing_support::TestWorld tw;
  Screen::Set(20, 20);
  ASSERT_TRUE(GraphicsDevice::Open({}).ok());
  RenderSystem::Install(tw.world());
  GameObject::Create("camera")->AddComponent<Camera>()->backgroundColor(Color::black());
  // Two canvases: the lower one fills the screen blue, the upper one paints the right half white.
  auto canvas = [](const char* name, int order, Color colour, float width) {
    auto* root = GameObject::CreateUI(name);
    auto* c = root->AddComponent<Canvas>();
    c->referenceResolution = {20.0f, 20.0f};
    c->sortingOrder = order;
    auto* element = GameObject::CreateUI("panel", root->transform());
    // Width is a share of the screen, measured from the right edge: 1 starts at x 0 and fills it,
    // 0.5 starts at 10 of 20.
    element->rectTransform()->anchorMin = {1.0f - width, 0.0f};
    element->rectTransform()->anchorMax = {1.0f, 1.0f};
    element->rectTransform()->sizeDelta = {0.0f, 0.0f};
    element->AddComponent<Image>()->color = colour;
  };
  canvas("windows", 0, Color::blue(), 1.0f);
  canvas("above", 5, Color::white(), 0.5f);
  // The overlay camera sees a red square over the whole view, on a layer of its own.
  auto* effects = GameObject::Create("effects");
  // Bit 14 matches the layer given to the square below; if one changes, the other has to follow,
  // or this camera no longer sees it.
  effects->AddComponent<Camera>()->cullingMask(1u << 14);
  auto* overlay = effects->AddComponent<OverlayCamera>();
  // The same order as the windows canvas. The red expected at x 4 means that on a tie the camera
  // draws after the canvas. From back to front the frame is the black background, blue at 0, the
  // red square, then white at 5.
  overlay->sortingOrder = 0;
  auto* square = GameObject::Create("square");
  square->layer(14);
  square->transform()->position({0.0f, 0.0f, 5.0f});
  square->transform()->localScale({20.0f, 20.0f, 1.0f});
  auto pixel = Texture2D::Create(1, 1, TextureFormat::RGBA32, "red");
  pixel->SetPixel(0, 0, Color::red());
  pixel->Apply();
  // One texel at one pixel per unit makes a sprite one unit wide, which the scale of 20 brings to
  // 20 units.
  square->AddComponent<SpriteRenderer>()->sprite(Sprite::Create(pixel, {0, 0, 1, 1}, {0.5f, 0.5f}, 1.0f));
  tw.Step();

  auto screen = GraphicsDevice::current()->ReadScreen();
  ASSERT_TRUE(screen);
  // x 4 is in the left half, where only blue and red overlap; x 15 is in the right half, where
  // white lies over both.
  EXPECT_EQ(screen->GetPixel32(4, 10), kRed) << "over the windows' canvas";
  EXPECT_EQ(screen->GetPixel32(15, 10), Color32(255, 255, 255, 255)) << "under the canvas above it";
  // The test never disables this camera itself. The overlay does so, and draws with it at its own
  // place among the canvases.
  EXPECT_FALSE(effects->GetComponent<Camera>()->enabled()) << "out of the screen cameras' pass";
}

}  // namespace
