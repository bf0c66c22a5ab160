// Sliders and toggles: values, notifications, their parts and pointer input.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Builds the controls under test from plain elements. Sliders made here append each notified value
// to changes, so a test can check both the values and how many notifications came, in order.
class ControlsTest : public ui_test::UiTest {
 protected:
  // A 0..10 slider over canvas x 100..1100 (pixels too: scale 1) with a fill and a handle.
  Slider* MakeSlider() {
    // The slider spans x 100 to 900, so a pointer at x stands for (x - 100) / 800 of the range.
    auto* go = Element("slider", {100, 500, 800, 50});
    go->AddComponent<Image>();
    auto* slider = go->AddComponent<Slider>();
    slider->fillRect = Element("fill", {0, 0, 0, 0}, go)->rectTransform();
    slider->handleRect = Element("handle", {0, 0, 20, 20}, go)->rectTransform();
    // The fill gets its size from its anchors alone, which is why its width can be compared with a
    // share of the slider's 800 units.
    slider->fillRect->sizeDelta = glm::vec2(0.0f);
    slider->maxValue(10.0f);
    slider->onValueChanged.Add(EventKey{this, "record"}, [this](float v) { changes.push_back(v); });
    return slider;
  }
  Toggle* MakeToggle(const std::string& name, float x) {
    auto* go = Element(name, {x, 100, 100, 100});
    go->AddComponent<Image>();
    auto* toggle = go->AddComponent<Toggle>();
    auto* check = ImageAt(name + " check", {10, 10, 80, 80}, go);
    // The check lies over the middle of the box. Taking it out of raycasts leaves the toggle's own
    // image as the thing the pointer hits.
    check->raycastTarget = false;
    toggle->graphic = check;
    return toggle;
  }
  std::vector<float> changes;
};

TEST_F(ControlsTest, SliderValuesAreClampedRoundedAndNotifiedOnlyOnChange) {
  auto* slider = MakeSlider();
  struct Case {
    float set;
    bool wholeNumbers;
    float expected;
  };
  const Case cases[] = {
      {-5.0f, false, 0.0f}, {15.0f, false, 10.0f}, {3.25f, false, 3.25f}, {3.6f, true, 4.0f}, {4.4f, true, 4.0f}};
  for (const Case& c : cases) {
    // The mode is set before the value, and the value carries over between cases. Going from 3.25
    // to whole numbers therefore gives a 3 of its own before 3.6 is set and becomes 4. The first
    // case adds nothing, since -5 clamps to the 0 the slider starts with.
    slider->wholeNumbers(c.wholeNumbers);
    slider->value(c.set);
    EXPECT_EQ(slider->value(), c.expected) << "set " << c.set;
  }
  // 4.4 rounds to the 4 it already had: no notification for it
  EXPECT_EQ(changes, (std::vector<float>{10.0f, 3.25f, 3.0f, 4.0f}));  // switching to whole numbers rounds 3.25

  slider->SetValueWithoutNotify(7.0f);
  EXPECT_EQ(slider->value(), 7.0f);
  slider->maxValue(5.0f);  // a shrinking range pulls the value in, and says so
  EXPECT_EQ(slider->value(), 5.0f);
  EXPECT_EQ(changes.back(), 5.0f);
}

TEST_F(ControlsTest, SliderFillAndHandleFollowTheValue) {
  auto* slider = MakeSlider();
  slider->value(2.5f);
  // 2.5 of 10 is 0.25, which becomes the fill's right anchor and the handle's position; the fill
  // is then 0.25 * 800 = 200 wide. No step runs before the rect is read, so it has to be up to
  // date right after the value changes.
  EXPECT_EQ(slider->fillRect->anchorMax, glm::vec2(0.25f, 1.0f));
  EXPECT_EQ(slider->handleRect->anchorMin.x, 0.25f);
  auto fill = slider->fillRect->WorldRect();
  EXPECT_FLOAT_EQ(fill.width, 200.0f);
}

TEST_F(ControlsTest, PressingAndDraggingAlongTheSliderSetsTheValue) {
  auto* slider = MakeSlider();
  tw.input().Press({700, 520});  // 75 % along
  tw.Step();
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  // Both moves and the release are queued before the next step. That 2.5 is still recorded, (300 -
  // 100) / 800 of 10, shows that the moves arrive one by one instead of being merged into the last
  // position.
  tw.input().MoveTo({300, 520});
  tw.input().MoveTo({2000, 520});  // beyond the end
  tw.input().Release();
  tw.Step(4);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  EXPECT_EQ(changes, (std::vector<float>{7.5f, 2.5f, 10.0f}));

  slider->interactable = false;
  // On a slider that takes input this tap would set 2.5.
  Tap({300, 520});
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST_F(ControlsTest, AToggleFlipsOnClickShowsItsGraphicAndNotifies) {
  auto* toggle = MakeToggle("sound", 100);
  std::vector<bool> seen;
  toggle->onValueChanged.Add(EventKey{this, "seen"}, [&](bool on) { seen.push_back(on); });
  tw.Step();  // a graphic assigned after creation catches up before drawing
  EXPECT_FALSE(toggle->graphic->enabled());
  Tap({150, 150});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->graphic->enabled());
  Tap({150, 150});
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->graphic->enabled());
  // Three changes of state but two entries: the silent setter updates the graphic without calling
  // listeners.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, TogglesInAGroupSwitchEachOtherOff) {
  auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
  auto* a = MakeToggle("a", 100);
  auto* b = MakeToggle("b", 300);
  // Switched on before joining the group and before the listener is added, so aSeen holds only
  // what the group does to it later.
  a->isOn(true);
  a->group(group);
  b->group(group);
  std::vector<bool> aSeen;
  a->onValueChanged.Add(EventKey{this, "a"}, [&](bool on) { aSeen.push_back(on); });

  Tap({350, 150});  // b on
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(a->graphic->enabled());
  EXPECT_EQ(aSeen, (std::vector<bool>{false}));

  Tap({350, 150});  // the one that is on cannot be switched off
  EXPECT_TRUE(b->isOn());
  // The group reads this flag at the time of the tap: the same tap that was refused just before
  // now leaves no toggle on.
  group->allowSwitchOff = true;
  Tap({350, 150});
  EXPECT_FALSE(b->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, AToggleOutlivesItsDestroyedGroup) {
  auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
  auto* a = MakeToggle("a", 100);
  a->group(group);
  Destroy(group->gameObject());
  tw.Step();
  EXPECT_EQ(a->group(), nullptr);
  Tap({150, 150});
  // The second tap has to switch the toggle off again, which a living group with its default
  // setting would refuse.
  Tap({150, 150});
  EXPECT_FALSE(a->isOn());
}

}  // namespace
