// Canvas scaling and rect layout in canvas units.
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

using CanvasTest = ui_test::UiTest;

// Two ratios decide the scale: window width over 1080 and window height over 1920. Expand takes
// the smaller, Shrink the larger, and MatchWidthOrHeight goes from the width's ratio at 0 to the
// height's at 1. For 1080 x 1080 they are 1 and 0.5625, so a match of 0.5 gives sqrt(1 * 0.5625) =
// 0.75.
TEST_F(CanvasTest, ScaleFactorFollowsTheWindowAndTheScaleMode) {
  struct Case {
    int width, height;
    CanvasScaleMode mode;
    float match;
    float expectedScale;
  };
  const Case cases[] = {
      {1080, 1920, CanvasScaleMode::Expand, 0.0f, 1.0f},
      {540, 960, CanvasScaleMode::Expand, 0.0f, 0.5f},
      // wider than the reference: Expand fits the height, so the whole reference stays visible
      {1080, 1080, CanvasScaleMode::Expand, 0.0f, 0.5625f},
      {1080, 1080, CanvasScaleMode::Shrink, 0.0f, 1.0f},
      {1080, 1080, CanvasScaleMode::MatchWidthOrHeight, 0.0f, 1.0f},
      {1080, 1080, CanvasScaleMode::MatchWidthOrHeight, 1.0f, 0.5625f},
      {1080, 1080, CanvasScaleMode::MatchWidthOrHeight, 0.5f, 0.75f},  // geometric mean of 1 and 0.5625
      // narrower than the reference: Expand fits the width
      {720, 1920, CanvasScaleMode::Expand, 0.0f, 2.0f / 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode));
    Screen::Set(c.width, c.height);
    canvas->scaleMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-5f);
    // Canvas size times scale has to give back the window: with Expand at 1080 x 1080 the canvas
    // is 1080 / 0.5625 = 1920 units wide. The tolerance is wider than for the scale because these
    // values are in pixels.
    EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), c.width, 1e-2f);
    EXPECT_NEAR(canvas->size().y * canvas->scaleFactor(), c.height, 1e-2f);
  }
}

TEST_F(CanvasTest, ADegenerateWindowGivesAFiniteScale) {
  Screen::Set(0, 0);
  // The plain ratio would be 0 here, and a canvas size found by dividing by it would not be
  // finite, so the scale falls back to exactly 1.
  EXPECT_EQ(canvas->scaleFactor(), 1.0f);
}

TEST_F(CanvasTest, AnchorsAndPivotPlaceElementsInCanvasUnits) {
  auto* corner = GameObject::CreateUI("corner", canvasObject->transform())->rectTransform();
  // Offsets run from the top right corner, so negative ones point inwards. On a 1080 x 1920 canvas
  // the left edge is 1080 - 20 - 200 = 860 and the bottom edge 1920 - 30 - 100 = 1790.
  corner->anchorMin = corner->anchorMax = corner->pivot = glm::vec2(1.0f);  // top right
  corner->anchoredPosition = {-20.0f, -30.0f};
  corner->sizeDelta = {200.0f, 100.0f};

  auto* panel = GameObject::CreateUI("panel", canvasObject->transform())->rectTransform();
  panel->Stretch();
  panel->sizeDelta = {-40.0f, -40.0f};  // 20 units of margin all round

  auto* lowerHalf = GameObject::CreateUI("lower half", panel)->rectTransform();
  lowerHalf->anchorMin = {0.0f, 0.0f};
  lowerHalf->anchorMax = {1.0f, 0.5f};
  // With no size added, the anchors alone decide: 1080 - 40 = 1040 wide and (1920 - 40) / 2 = 940
  // high.
  lowerHalf->sizeDelta = {0.0f, 0.0f};

  struct Case {
    int width, height;
    RectTransform::Rect corner, lowerHalf;
  };
  const Case cases[] = {
      // same aspect as the reference: the same canvas-unit layout at any size
      {540, 960, {860, 1790, 200, 100}, {20, 20, 1040, 940}},
      // a square window: the canvas is 1920 x 1920 units, the layout follows its edges
      {1080, 1080, {1700, 1790, 200, 100}, {20, 20, 1880, 940}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Screen::Set(c.width, c.height);
    tw.Step();  // the canvas lays out each frame
    auto r = corner->WorldRect();
    EXPECT_FLOAT_EQ(r.x, c.corner.x);
    EXPECT_FLOAT_EQ(r.y, c.corner.y);
    EXPECT_FLOAT_EQ(r.width, c.corner.width);
    EXPECT_FLOAT_EQ(r.height, c.corner.height);
    auto h = lowerHalf->WorldRect();
    EXPECT_FLOAT_EQ(h.x, c.lowerHalf.x);
    EXPECT_FLOAT_EQ(h.y, c.lowerHalf.y);
    EXPECT_FLOAT_EQ(h.width, c.lowerHalf.width);
    EXPECT_FLOAT_EQ(h.height, c.lowerHalf.height);
  }
}

TEST_F(CanvasTest, GraphicsDrawInHierarchyOrderSkippingInactiveAndDisabled) {
  auto* a = ImageAt("a", {0, 0, 10, 10});
  auto* b = ImageAt("b", {0, 0, 10, 10});
  // Created after b but placed under a, so the expected order can only come from walking the
  // hierarchy: a parent, its children, then the next sibling.
  auto* aChild = ImageAt("a child", {0, 0, 10, 10}, a->gameObject());
  auto* hidden = ImageAt("hidden", {0, 0, 10, 10});
  hidden->gameObject()->SetActive(false);
  auto* off = ImageAt("off", {0, 0, 10, 10});
  off->enabled(false);
  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{a, aChild, b}));
  b->transform()->SetAsFirstSibling();
  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{b, a, aChild}));
  // The kept list follows every change of what it holds.
  off->enabled(true);
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{b, a, aChild, hidden, off}));
  Destroy(aChild->gameObject());
  // The list is compared after a step, so the test does not ask for the destroyed child to vanish
  // at once.
  tw.Step();
  EXPECT_EQ(canvas->GraphicsInDrawOrder(), (std::vector<Graphic*>{b, a, hidden, off}));
  canvas->gameObject()->SetActive(false);
  EXPECT_TRUE(canvas->GraphicsInDrawOrder().empty());
}

// Create, unlike CreateUI, gives the object no RectTransform. The error is expected in the log as
// soon as the component is added, and the canvas must still get through a frame and a raycast,
// hitting nothing.
TEST_F(CanvasTest, ACanvasWithoutARectTransformIsAnErrorNotACrash) {
  auto* plain = GameObject::Create("plain")->AddComponent<Canvas>();
  EXPECT_TRUE(tw.log().Contains("has no RectTransform"));
  tw.Step();
  EXPECT_TRUE(plain->RaycastAll({10, 10}).empty());
}

}  // namespace
