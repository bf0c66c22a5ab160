// The SDL input source fed with the events a touch screen and a mouse send.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/synthetic_input.h"
#include "tests/support/test_world.h"

using namespace engine;
using engine::SyntheticInput::FingerAction;

namespace {

// The screen, the synthetic fingers and the y flip below all use this one size; if they disagreed,
// the expected positions would no longer match.
constexpr int kWidth = 540, kHeight = 960;

// Feeds synthetic finger and mouse events to the real input source and keeps the latest frame for
// the checks. Tests push events, call Poll, then look at `frame`; events pushed before the same
// Poll belong to one frame.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() { Screen::Set(kWidth, kHeight); }

  // One frame: whatever was pushed since the last poll.
  const InputFrame& Poll() {
    // The new frame is filled in an object of its own because `frame` is handed to the source as
    // the previous one and must stay intact until the poll is done.
    InputFrame next;
    source.Poll(next, frame);
    frame = next;
    return frame;
  }
  static void Finger(FingerAction a, float x, float y, int finger = 3) {
    SyntheticInput::Finger(a, finger, x, y, kWidth, kHeight);
  }
  // Window pixels (top left, y down) to screen pixels (lower left, y up).
  static glm::vec2 Screen(float x, float y) { return {x, static_cast<float>(kHeight) - y}; }

  testing_support::TestWorld world;
  SdlInputSource source;
  InputFrame frame;
};

TEST_F(SdlInputTest, ThePointerFollowsADraggingFingerAndItsTouchStandsStillWhenItStops) {
  Finger(FingerAction::Down, 100, 100);
  Poll();
  EXPECT_TRUE(frame.pressed);
  // With y flipped, a press at (100, 100) reads as (100, 860), since 960 - 100 = 860.
  EXPECT_EQ(frame.pointer, Screen(100, 100));
  ASSERT_EQ(frame.touches.size(), 1u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);

  // Two moves before one poll must give a single touch at the last position.
  Finger(FingerAction::Move, 150, 200);
  Finger(FingerAction::Move, 200, 300);
  Poll();
  EXPECT_TRUE(frame.held);
  EXPECT_FALSE(frame.pressed);
  EXPECT_EQ(frame.pointer, Screen(200, 300)) << "the pointer follows the finger, not the press point";
  ASSERT_EQ(frame.touches.size(), 1u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(frame.touches[0].position, Screen(200, 300));

  // Nothing was pushed since the last poll, yet the finger is still down, so its touch must stay
  // in the list.
  Poll();
  ASSERT_EQ(frame.touches.size(), 1u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Stationary) << "a finger that stops is no longer moving";
  EXPECT_EQ(frame.pointer, Screen(200, 300));

  // The finger lifts away from its last move, so the pointer has to take the position of the lift
  // itself. The ended touch is listed for this one frame and gone in the next.
  Finger(FingerAction::Up, 210, 310);
  Poll();
  EXPECT_TRUE(frame.released);
  EXPECT_FALSE(frame.held);
  EXPECT_EQ(frame.pointer, Screen(210, 310));
  ASSERT_EQ(frame.touches.size(), 1u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);

  Poll();
  EXPECT_TRUE(frame.touches.empty());
  EXPECT_FALSE(frame.released);
}

TEST_F(SdlInputTest, ASecondFingerDoesNotMoveThePointer) {
  Finger(FingerAction::Down, 100, 100, 1);
  Finger(FingerAction::Down, 400, 800, 2);
  // The second finger moves last, so a pointer that followed the latest event would end up at its
  // position.
  Finger(FingerAction::Move, 420, 820, 2);
  Poll();
  EXPECT_EQ(frame.touches.size(), 2u);
  EXPECT_EQ(frame.pointer, Screen(100, 100));
  Finger(FingerAction::Up, 420, 820, 2);
  Poll();
  EXPECT_TRUE(frame.held) << "the first finger is still down";
  EXPECT_FALSE(frame.released);
}

TEST_F(SdlInputTest, AMouseDragReadsAsOneTouchThatMovesOnlyInFramesWithMotion) {
  SyntheticInput::MouseButton(true, 50, 60);
  Poll();
  EXPECT_TRUE(frame.pressed);
  ASSERT_EQ(frame.touches.size(), 1u);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
  SyntheticInput::MouseMotion(70, 90);
  Poll();
  EXPECT_EQ(frame.pointer, Screen(70, 90));
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Moved);
  // The button is still down without motion, so the touch remains but rests, just as a finger's
  // does.
  Poll();
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Stationary);
  SyntheticInput::MouseButton(false, 70, 90);
  Poll();
  EXPECT_TRUE(frame.released);
  EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
}

}  // namespace
