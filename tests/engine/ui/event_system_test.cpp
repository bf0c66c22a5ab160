// Pointer delivery: clicks, hit order, interactability, drags and the over-UI query.
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

using EventSystemTest = ui_test::UiTest;

// A plain object, not a component, so a button knows it only by its address and the member
// function. Whoever adds it has to remove it before it goes out of scope.
struct ClickCounter {
  int clicks = 0;
  void OnClick() { ++clicks; }
};

// Records the drag sequence it receives.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // One entry per handler call, so a comparison checks the order and the number of calls together.
  std::vector<std::string> calls;
  glm::vec2 totalDelta{0.0f};
  glm::vec2 pressPosition{0.0f};
  void OnBeginDrag(const PointerEventData& e) override {
    calls.push_back("begin");
    pressPosition = e.pressPosition;
  }
  void OnDrag(const PointerEventData& e) override {
    calls.push_back("drag");
    // Summed over the drag calls alone; it equals the whole path only if the movement that crossed
    // the threshold is also reported as a drag.
    totalDelta += e.delta;
  }
  void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }
};

TEST_F(EventSystemTest, AListenerAddedTwiceAndRemovedOnceFiresOncePerClick) {
  auto* button = ButtonAt("button", {100, 100, 200, 100});
  ClickCounter counter;
  button->onClick.Add(&counter, &ClickCounter::OnClick);
  // Adding the same listener again makes a second entry instead of being ignored, so one tap
  // counts twice. Remove takes away one entry, which leaves one call per tap.
  button->onClick.Add(&counter, &ClickCounter::OnClick);
  Tap({150, 150});
  EXPECT_EQ(counter.clicks, 2);

  button->onClick.Remove(&counter, &ClickCounter::OnClick);
  Tap({150, 150});
  EXPECT_EQ(counter.clicks, 3);
  // Click runs the listeners without any pointer and returns whether the button accepted it.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(counter.clicks, 4);
  // The button belongs to the world and outlives counter, so the last entry has to go before this
  // function returns.
  button->onClick.Remove(&counter, &ClickCounter::OnClick);
}

TEST_F(EventSystemTest, AClickOnOverlappingElementsGoesToTheTopmostOnly) {
  struct Case {
    const char* name;
    bool childOnTop;  // the upper button is a child of the lower one, else a later sibling
  };
  for (Case c : {Case{"later sibling", false}, Case{"child", true}}) {
    SCOPED_TRACE(c.name);
    auto* lower = ButtonAt("lower", {100, 100, 400, 400});
    auto* upper = ButtonAt("upper", {200, 200, 100, 100}, c.childOnTop ? lower->gameObject() : nullptr);
    // A child's position counts from its parent, which starts at 100, so 100 + 100 puts it at 200
    // as in the sibling case. The tap at 250 is then on both buttons and the one at 450 on the
    // lower one alone.
    if (c.childOnTop) upper->GetComponent<RectTransform>()->anchoredPosition = {100, 100};  // same place in the canvas
    int lowerClicks = 0, upperClicks = 0;
    lower->onClick.Add(EventKey{this, "lower"}, [&] { ++lowerClicks; });
    upper->onClick.Add(EventKey{this, "upper"}, [&] { ++upperClicks; });
    Tap({250, 250});  // on both
    Tap({450, 450});  // on the lower one only
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(lowerClicks, 1);
    Destroy(lower->gameObject());
    Destroy(upper->gameObject());
    // Lets the destroyed buttons go before the next case puts new ones in the same place, where
    // old ones could still take the taps.
    tw.Step();
  }
}

TEST_F(EventSystemTest, AButtonThatTakesNoInputIgnoresClicksButStillCoversWhatIsBelow) {
  auto* below = ButtonAt("below", {100, 100, 400, 400});
  auto* button = ButtonAt("button", {100, 100, 400, 400});
  int belowClicks = 0, clicks = 0;
  below->onClick.Add(EventKey{this, "below"}, [&] { ++belowClicks; });
  button->onClick.Add(EventKey{this, "button"}, [&] { ++clicks; });

  button->interactable = false;
  Tap({200, 200});
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(clicks, 0);
  // The two buttons cover the same area. The tap is used up by the upper one although it does
  // nothing with it, so it does not fall through.
  EXPECT_EQ(belowClicks, 0);

  button->interactable = true;
  // The group sits on the canvas object, an ancestor of the button. The button's own flag is true
  // again, so here the group alone holds the click back.
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({200, 200});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  Tap({200, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressedButtonIsNoClick) {
  auto* button = ButtonAt("button", {100, 100, 200, 200});
  int clicks = 0;
  button->onClick.Add(EventKey{this, "click"}, [&] { ++clicks; });
  tw.input().Press({150, 150});
  tw.Step();
  EXPECT_TRUE(button->isPressed());
  tw.Step();  // LateUpdate applies the tint
  EXPECT_EQ(button->GetComponent<Image>()->tint(), button->colors.pressedColor);
  // A click needs the release over the pressed button too. The move and the release are queued
  // together, and three steps leave room for both and for the tint, which follows in LateUpdate.
  tw.input().MoveTo({800, 800});
  tw.input().Release();
  tw.Step(3);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(button->GetComponent<Image>()->tint(), button->colors.normalColor);
}

TEST_F(EventSystemTest, DragPastTheThresholdBeginsDragsAndEnds) {
  auto* target = ImageAt("area", {0, 0, 1080, 1000});
  auto* recorder = target->gameObject()->AddComponent<DragRecorder>();
  // Three moves of 100 each. The first one passes the threshold and brings both the begin and its
  // own drag, hence three drags adding up to 300. The press position stays at 100, where the
  // pointer went down, not where the drag was recognised.
  tw.Drag({100, 100}, {400, 100}, 3);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
  EXPECT_EQ(recorder->totalDelta, glm::vec2(300.0f, 0.0f));
  EXPECT_EQ(recorder->pressPosition, glm::vec2(100.0f, 100.0f));

  recorder->calls.clear();
  tw.Drag({100, 100}, {104, 100}, 2);  // under the threshold: a press, not a drag
  // Not even an end arrives, since no drag had begun.
  EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(EventSystemTest, IsPointerOverUIOnlyForElementsThatBlockThePointer) {
  auto* image = ImageAt("image", {100, 100, 200, 200});
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  const glm::vec2 over{150, 150}, beside{600, 600};
  struct Case {
    const char* name;
    bool raycastTarget, active, canvasEnabled, groupBlocks;
    bool expectedOver;
  };
  const Case cases[] = {
      {"blocking image", true, true, true, true, true},
      {"image that is no raycast target", false, true, true, true, false},
      {"inactive image", true, false, true, true, false},
      {"disabled canvas", true, true, false, true, false},
      {"group that lets the pointer through", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets all four switches, so nothing carries over from the one before. The cases
    // after the first turn off a single switch, and that alone must make the query false. No step
    // runs in between: the query has to see the current state.
    image->raycastTarget = c.raycastTarget;
    image->gameObject()->SetActive(c.active);
    canvas->enabled(c.canvasEnabled);
    group->blocksRaycasts = c.groupBlocks;
    EXPECT_EQ(EventSystem::IsPointerOverUI(over), c.expectedOver);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(beside));
  }
}

TEST_F(EventSystemTest, PointerPositionsAreConvertedWithTheCanvasScale) {
  Screen::Set(540, 960);  // half size: one canvas unit is half a pixel
  auto* button = ButtonAt("button", {200, 200, 100, 100});
  int clicks = 0;
  button->onClick.Add(EventKey{this, "click"}, [&] { ++clicks; });
  // At scale 0.5 the button's 200 to 300 units are pixels 100 to 150. Pixel 125 is unit 250,
  // inside; pixel 250 is unit 500, outside.
  EXPECT_TRUE(EventSystem::IsPointerOverUI({125, 125}));
  EXPECT_FALSE(EventSystem::IsPointerOverUI({250, 250}));  // inside in canvas units, outside in pixels
  Tap({125, 125});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsOnTop) {
  // Both buttons fill their canvas, so every tap is over both and the canvas order alone decides.
  auto* lowerButton = ButtonAt("game button", {0, 0, 1080, 1920});
  auto* overlayObject = GameObject::CreateUI("overlay");
  auto* overlay = overlayObject->AddComponent<Canvas>();
  overlay->sortingOrder = 10;
  auto* adButton = ButtonAt("ad close", {0, 0, 1080, 1920}, overlayObject);
  int game = 0, ad = 0;
  lowerButton->onClick.Add(EventKey{this, "game"}, [&] { ++game; });
  adButton->onClick.Add(EventKey{this, "ad"}, [&] { ++ad; });
  Tap({500, 500});
  EXPECT_EQ(ad, 1);
  EXPECT_EQ(game, 0);
  // A disabled canvas must stop taking the pointer as well, or the button below would stay out of
  // reach.
  overlay->enabled(false);
  Tap({500, 500});
  EXPECT_EQ(game, 1);
}

}  // namespace
