// The small components tools carry: the move flag, the one-frame follower, the reset on a press,
// the colour picker shown with the brush, and the on-screen stick.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "game/level/scene_level.h"
#include "game/mechanics/color_picker.h"
#include "game/mechanics/joystic_axis.h"
#include "game/mechanics/moved_event_controller.h"
#include "game/mechanics/normilize_pos.h"
#include "game/mechanics/reset_pos.h"
#include "game/mechanics/show_tool_pop_ups.h"
#include "tests/support/test_world.h"

namespace {

// Just the world, with no game registration, customer or gameplay camera: the components under
// test are added to plain objects and wired by hand.
class ToolHelpersTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
};

TEST_F(ToolHelpersTest, TheMoveFlagMarksTheFrameAMoveStarts) {
  auto* moved = engine::GameObject::Create("Tool")->AddComponent<MovedEventController>();
  struct Frame {
    glm::vec3 at;
    bool moved;
  };
  // The first frame at the origin only records it (zero is "not known yet").
  const Frame frames[] = {{{0, 0, 0}, false}, {{1, 0, 0}, false}, {{2, 0, 0}, true},  {{3, 0, 0}, false},
                          {{3, 0, 0}, false}, {{3, 1, 0}, true},  {{3, 1, 0}, false}, {{3, 1, 0}, false}};
  // The step from the origin to x = 1 only records a place, since prev was still zero. From 1 to 2
  // is the first known move and raises the flag; from 2 to 3 is the same move going on, so it
  // drops. The still fifth frame ends that move, which lets the step up to y = 1 raise the flag
  // again.
  for (const Frame& frame : frames) {
    moved->transform()->position(frame.at);
    // Called directly and without stepping the world, so every row of the table is looked at
    // exactly once.
    moved->Check();
    EXPECT_EQ(moved->moved, frame.moved) << frame.at.x << ", " << frame.at.y;
  }
  EXPECT_EQ(moved->movedVector, glm::vec3(0.0f));
  EXPECT_EQ(moved->prev, glm::vec3(3, 1, 0));
}

TEST_F(ToolHelpersTest, TheFollowerTrailsItsPivotByOneFrame) {
  auto* pivot = engine::GameObject::Create("Pivot")->transform();
  auto* follower = engine::GameObject::Create("Follower")->AddComponent<NormilizePos>();
  follower->pivotPoint = pivot;
  world.Step();
  pivot->position({2.0f, 1.0f, 0.0f});
  world.Step();  // a move of one frame's length starts
  // After the step above the follower is still on its way; this second frame brings it to the
  // pivot.
  world.Step();
  EXPECT_NEAR(follower->transform()->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(follower->transform()->position().y, 1.0f, 1e-4f);
}

TEST_F(ToolHelpersTest, APressPutsTheMaskAndTheTrimmerBack) {
  // Declared outside the block because the component is used after the build has ended.
  ResetPos* reset = nullptr;
  {
    engine::BuildScope scope;  // Awake, which stores the places, runs when the build ends
    auto* root = engine::GameObject::Create("Tool");
    reset = root->AddComponent<ResetPos>();
    reset->mask = engine::GameObject::Create("Mask", root->transform())->transform();
    reset->Trimmer = engine::GameObject::Create("Trimmer", root->transform())->transform();
    reset->mask->localPosition({0.0f, 1.0f, 0.0f});
    reset->Trimmer->localPosition({1.0f, 0.0f, 0.0f});
  }
  // Moved after Awake has stored (0, 1, 0) and (1, 0, 0), so a reset has something to undo.
  reset->mask->localPosition({5.0f, 5.0f, 0.0f});
  reset->Trimmer->localPosition({-5.0f, 0.0f, 0.0f});
  world.input().MoveTo({10.0f, 10.0f});  // held, not pressed
  world.Step();
  EXPECT_EQ(reset->mask->localPosition(), glm::vec3(5.0f, 5.0f, 0.0f));
  // The finger has to come up first, or the press would not be a new one. Release and press take a
  // frame each, hence Step(2).
  world.input().Release();
  world.input().Press({10.0f, 10.0f});
  world.Step(2);
  EXPECT_EQ(reset->mask->localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(reset->Trimmer->localPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(ToolHelpersTest, TheColourPickerIsOnScreenExactlyWhileTheBrushIsOut) {
  auto* runner = engine::GameObject::Create("GameManager")->AddComponent<SceneLevel>();
  auto* picker = engine::GameObject::Create("ColorPicker")->AddComponent<ColorPicker>();
  runner->_colorPicker = picker;
  // Hidden beforehand, so that its being on screen further down can come only from the brush.
  picker->HideColorPicker();
  auto* brush = engine::GameObject::Create("Brush");
  // The brush is given no reference to the picker, which is set on the runner alone. Nothing steps
  // the world in this test: the picker has to follow at once as the brush is added, hidden and
  // shown.
  brush->AddComponent<ShowToolPopUps>();
  EXPECT_TRUE(picker->gameObject()->activeSelf());
  brush->SetActive(false);
  EXPECT_FALSE(picker->gameObject()->activeSelf());
  brush->SetActive(true);
  EXPECT_TRUE(picker->gameObject()->activeSelf());
}

// --- the stick

class JoysticTest : public ToolHelpersTest {
 protected:
  JoysticTest() {
    auto* canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
    auto* background = engine::GameObject::CreateUI("Background", canvas->transform());
    background->rectTransform()->sizeDelta = {300.0f, 200.0f};
    background->rectTransform()->anchoredPosition = {-200.0f, -500.0f};
    auto* knob = engine::GameObject::CreateUI("Knob", background->transform());
    knob->rectTransform()->sizeDelta = {100.0f, 100.0f};
    stick = background->AddComponent<JoysticAxis>();
    stick->Background = background->rectTransform();
    stick->Knob = knob->rectTransform();
    stick->offset = 0.8f;
    scale = canvas->scaleFactor();
    // The knob's rest position, taken before any drag; the offsets and pointer positions below are
    // measured from it.
    centre = background->rectTransform()->WorldRect().center();
  }
  // A pointer event at a canvas point (the stick takes window pixels).
  engine::PointerEventData At(glm::vec2 canvasPoint) const {
    engine::PointerEventData event;
    // Layout is in canvas units, so the point is scaled up to the window pixels an event carries.
    event.position = canvasPoint * scale;
    return event;
  }
  glm::vec2 KnobOffset() const { return stick->Knob->WorldRect().center() - centre; }

  JoysticAxis* stick = nullptr;
  float scale = 1.0f;
  glm::vec2 centre{0.0f};
};

TEST_F(JoysticTest, TheKnobNeverLeavesItsEllipseAndTheAxesFollowIt) {
  // Travel (300 - 100) / 2 = 100 across, (200 - 100) / 2 = 50 up; times offset 0.8.
  const glm::vec2 halfAxes{100.0f * 0.8f, 50.0f * 0.8f};
  // Inside the travel, on its edge and far outside. (-90, 45) is within reach on each axis by
  // itself, but as shares of the travel it is (-0.9, 0.9), about 1.27 long, so it must be drawn in
  // as well.
  const glm::vec2 pointers[] = {{0, 0}, {50, 0}, {100, 0}, {400, 0}, {0, -50}, {0, 300}, {-90, 45}, {-1000, -1000}};
  for (const glm::vec2& pointer : pointers) {
    stick->OnDrag(At(centre + pointer));
    // Dividing by the half axes turns the ellipse into a unit circle, so one length check covers
    // every direction: a knob 80 across or 40 up gives 1.
    const glm::vec2 knob = KnobOffset() / halfAxes;
    EXPECT_LE(glm::length(knob), 1.0f + 1e-4f) << pointer.x << ", " << pointer.y;
    EXPECT_LE(glm::length(stick->PointPosition), 1.0f + 1e-5f);
    // Coordinate is brought up to date by Update, not by the drag, so Update is called by hand
    // here.
    stick->Update();
    EXPECT_EQ(stick->Coordinate(), stick->PointPosition);
  }
  // A press places the knob just as a drag does. (50, 25) is half the travel on both axes, giving
  // (0.5, 0.5), and the knob moves by that times 0.8: 40 across and 20 up.
  stick->OnPointerDown(At(centre + glm::vec2(50.0f, 25.0f)));
  EXPECT_NEAR(stick->PointPosition.x, 0.5f, 1e-4f);
  EXPECT_NEAR(stick->PointPosition.y, 0.5f, 1e-4f);
  EXPECT_NEAR(KnobOffset().x, 40.0f, 1e-3f);
  EXPECT_NEAR(KnobOffset().y, 20.0f, 1e-3f);
}

TEST_F(JoysticTest, LettingGoCentresTheKnobAndZeroesTheAxes) {
  for (auto release : {&JoysticAxis::OnPointerUp, &JoysticAxis::OnEndDrag}) {
    // Displaced anew in each pass, so that both ways of letting go have a knob to bring back.
    stick->OnDrag(At(centre + glm::vec2(70.0f, -30.0f)));
    (stick->*release)(At(centre));
    stick->Update();
    EXPECT_EQ(stick->Coordinate(), glm::vec2(0.0f));
    EXPECT_NEAR(glm::length(KnobOffset()), 0.0f, 1e-3f);
  }
}

}  // namespace
