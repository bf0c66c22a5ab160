// The tool under the finger: the finger steps (press, hold, release, the input gate, a tool the
// finger does not move) and the spawn sweep along the path (how many points, where, for whom,
// and when the core camera draws them).
#include "game/mechanics/tool_controller.h"

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "game/framework/game_manager.h"
#include "game/mechanics/trimm_events_manager.h"
#include "tests/game/mechanics/tool_fixture.h"

namespace {

using tool_test::RecordingSpawner;
using tool_test::ToolTest;

// A quarter is exact in binary, so products such as 3 * kStep bring no rounding of their own into
// the point counts.
constexpr float kStep = 0.25f;
constexpr float kNear = engine::Camera::kDefaultNearClip;  // the gameplay camera's near plane, from z = 0
constexpr float kLifted = ToolController::kLiftedDistance;

class ToolControllerTest : public ToolTest {
 protected:
  RecordingSpawner* Recorder(bool onTrim = false) {
    auto* spawner = engine::GameObject::Create("Recorder")->AddComponent<RecordingSpawner>();
    spawner->onTrim = onTrim;
    return spawner;
  }
  // Presses at a world point and holds it there for a frame: the tool is under the finger.
  void TouchAt(glm::vec2 at) {
    // The scripted pointer plays back one queued step per frame, so the press and the move need
    // the two frames of Step(2). After the press alone the tool would still stand kLifted behind
    // the touch point, and the first drag of a test would not start from a tool under the finger.
    world.input().Press(Screen(at));
    world.input().MoveTo(Screen(at));
    world.Step(2);
  }
  void DragTo(glm::vec2 at) {
    world.input().MoveTo(Screen(at));
    world.Step();
  }
  void Lift() {
    world.input().Release();
    world.Step();
  }
  static glm::vec2 Flat(glm::vec3 v) { return {v.x, v.y}; }
};

// --- the finger

TEST_F(ToolControllerTest, APressPutsTheToolBehindTheTouchForOneFrameThenUnderTheFingerOnTheNearPlane) {
  ToolController* tool = MakeBareTool(kStep, {});
  // Lets the tool start while no finger is down. A finger already down at this moment would be
  // ignored until it lifts, and the press below would not count.
  world.Step();
  world.input().Press(Screen({1.0f, 0.5f}));
  world.Step();
  EXPECT_NEAR(tool->transform()->position().z, kNear + kLifted, 1e-3f) << "behind the touch point";
  // The target already has the touch's x and y in the press frame, although the tool itself is
  // still held back in depth.
  EXPECT_NEAR(tool->TargetPos.x, 1.0f, 1e-3f);
  EXPECT_NEAR(tool->TargetPos.y, 0.5f, 1e-3f);
  DragTo({1.5f, 0.5f});
  EXPECT_NEAR(tool->transform()->position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(tool->transform()->position().z, kNear, 1e-4f) << "on the near plane under the finger";
}

TEST_F(ToolControllerTest, ReleasingCallsSetIdleOnceAndMovesTheToolOnlyInDepthOutOfSight) {
  ToolController* tool = MakeBareTool(kStep, {});
  world.Step();
  int idles = 0;
  TrimmEventsManager::Idle.Add(engine::EventKey{this, "idle"}, [&] { ++idles; });
  // Starts from a state other than idle, so that the check after the release sees a real change.
  TrimmEventsManager::curState = TrimmEventsManager::AnimationState::trimmingRight;
  TouchAt({0.5f, 1.0f});
  DragTo({1.0f, 1.2f});
  const glm::vec3 held = tool->transform()->position();
  Lift();
  // Three more frames with the finger up: a count that is still 1 shows that idle is raised by the
  // release itself and not again in each frame without a finger.
  world.Step(3);
  EXPECT_EQ(idles, 1);
  EXPECT_EQ(TrimmEventsManager::curState, TrimmEventsManager::AnimationState::idle);
  const glm::vec3 lifted = tool->transform()->position();
  // Compared exactly, because letting go may change nothing but z; the tool keeps the last x and y
  // it was dragged to.
  EXPECT_EQ(Flat(lifted), Flat(held));
  EXPECT_NEAR(lifted.z, kNear - kLifted, 1e-3f) << "towards the viewer: behind the camera";
}

TEST_F(ToolControllerTest, ATapLeavesTheToolOutOfSight) {
  // The release comes in the frame after the press, while the tool still stands behind the head.
  ToolController* tool = MakeBareTool(kStep, {});
  world.Step();
  world.input().Press(Screen({0.0f, 0.0f}));
  world.input().Release();
  // One frame for the press and one for the release. With no held frame between them the tool has
  // to go from kNear + kLifted straight to kNear - kLifted, without ever having been on the near
  // plane.
  world.Step(2);
  EXPECT_NEAR(tool->transform()->position().z, kNear - kLifted, 1e-3f);
}

TEST_F(ToolControllerTest, AToolTheFingerDoesNotMoveStaysAtItsDefaultPlace) {
  ToolController* tool = MakeBareTool(kStep, {});
  tool->controlable = false;
  // A depth of 5 is none of the depths the finger steps use, so a press, a drag or a release that
  // reached this tool would show in the comparison at the end.
  tool->defaultPos = {0.3f, -0.4f, 5.0f};
  world.Step();
  TouchAt({1.0f, 1.0f});
  DragTo({-1.0f, 0.0f});
  Lift();
  EXPECT_EQ(tool->transform()->position(), tool->defaultPos);
}

TEST_F(ToolControllerTest, AFingerAlreadyDownWhenTheToolShowsMustLiftBeforeItMovesTheTool) {
  world.input().Press(Screen({2.0f, 2.0f}));  // on a button, say
  world.Step();
  ToolController* tool = MakeBareTool(kStep, {});
  tool->defaultPos = {0.0f, 0.0f, -kLifted};
  // The tool starts here with the finger down, which leaves _untapped false; the drag that follows
  // belongs to that same touch and must not move it.
  world.Step();
  DragTo({1.0f, 2.0f});
  EXPECT_EQ(tool->transform()->position(), tool->defaultPos) << "the old finger is ignored";
  EXPECT_FALSE(tool->_untapped);
  Lift();
  EXPECT_TRUE(tool->_untapped);
  TouchAt({1.0f, 1.0f});
  EXPECT_NEAR(tool->transform()->position().x, 1.0f, 1e-3f) << "a new touch moves it";
}

// --- the sweep

TEST_F(ToolControllerTest, AMoveOfExactlyThreeStepsGivesFourPointsZeroToThreeStepsBackAlongThePath) {
  RecordingSpawner* spawner = Recorder();
  MakeBareTool(kStep, {spawner});
  world.Step();
  TouchAt({0.0f, 0.0f});
  // The jump from the tool's resting place to the touch point is not a path: a sweep over it would
  // leave points across the picture before the finger has moved.
  ASSERT_TRUE(spawner->offsets.empty());
  // The move is 0.75 long and 0.75 / 0.25 = 3, so the points lie 0, 0.25, 0.5 and 0.75 back. Both
  // ends are included: the first is where the tool is now, the last where the move began.
  DragTo({3.0f * kStep, 0.0f});
  ASSERT_EQ(spawner->offsets.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(spawner->offsets[i].x, i * kStep, 1e-4f) << "point " << i;
    EXPECT_EQ(spawner->offsets[i].y, 0.0f);
    EXPECT_EQ(spawner->offsets[i].z, 0.0f);
    // The delta handed to a spawner is the step itself, not the length of the move or the distance
    // back to the point.
    EXPECT_EQ(spawner->deltas[i], kStep);
  }
}

TEST_F(ToolControllerTest, AMoveGivesFloorOfItsLengthOverTheStepPlusOnePoints) {
  struct Case {
    glm::vec2 move;
    size_t points;
  };
  // Lengths over the step, rounded down, plus one: 0.1 / 0.25 = 0.4 gives 1, 0.3 gives 1.2 and so
  // 2, the diagonal (0.3, 0.4) is 0.5 long and gives 3, 1.2 gives 4.8 and so 5, and (0.6, -0.8) is
  // 1 long and gives 5.
  const Case cases[] = {
      {{0.1f, 0.0f}, 1}, {{0.0f, -0.3f}, 2}, {{0.3f, 0.4f}, 3}, {{-1.2f, 0.0f}, 5}, {{0.6f, -0.8f}, 5},
  };
  RecordingSpawner* spawner = Recorder();
  MakeBareTool(kStep, {spawner});
  world.Step();
  glm::vec2 at{-0.5f, 0.5f};
  TouchAt(at);
  for (const Case& c : cases) {
    // The moves are chained, each starting where the last one ended, so the points of the earlier
    // move have to go before the next is counted.
    spawner->offsets.clear();
    at += c.move;
    DragTo(at);
    EXPECT_EQ(spawner->offsets.size(), c.points) << c.move.x << ", " << c.move.y;
    // Back along the path: every offset points the way the tool went, one step further each.
    for (size_t i = 0; i < spawner->offsets.size(); ++i) {
      const glm::vec2 expected = glm::normalize(c.move) * (kStep * static_cast<float>(i));
      EXPECT_NEAR(spawner->offsets[i].x, expected.x, 1e-3f);
      EXPECT_NEAR(spawner->offsets[i].y, expected.y, 1e-3f);
    }
  }
}

TEST_F(ToolControllerTest, AFingerHeldStillSpawnsNothingAndDrawsNothing) {
  RecordingSpawner* spawner = Recorder();
  MakeBareTool(kStep, {spawner});
  world.Step();
  TouchAt({0.2f, 0.2f});
  spawner->offsets.clear();
  // Taken after the touch, so that whatever was drawn up to then stays out of the comparison.
  const int renders = CoreRenders();
  for (int i = 0; i < 5; ++i) DragTo({0.2f, 0.2f});
  EXPECT_TRUE(spawner->offsets.empty());
  EXPECT_EQ(CoreRenders(), renders);
  // A move of 0.3 gives two points, yet the core camera may draw just once: drawing goes by the
  // frame, not by the point.
  DragTo({0.5f, 0.2f});
  EXPECT_EQ(CoreRenders(), renders + 1) << "once for a frame that moved";
}

TEST_F(ToolControllerTest, SpawnersThatWaitForTrimmingAndComponentsThatAreNoSpawnersAreSkipped) {
  RecordingSpawner* always = Recorder();
  RecordingSpawner* onTrim = Recorder(true);
  auto* notASpawner = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
  // Switched off so that this second camera takes no part in drawing; here it stands for a
  // component that does not implement ISpawnOnMove.
  notASpawner->enabled(false);
  // The entries to be skipped come first, so the sweep has to pass over them and still reach the
  // last one.
  MakeBareTool(kStep, {notASpawner, onTrim, always});
  world.Step();
  TouchAt({0.0f, 0.0f});
  TrimmEventsManager::trimming = false;
  // 0.5 / 0.25 = 2, so a spawner that takes part gets three points. The trimming flag is set
  // before the drag because the sweep of that frame goes by it.
  DragTo({0.5f, 0.0f});
  EXPECT_EQ(always->offsets.size(), 3u);
  EXPECT_TRUE(onTrim->offsets.empty()) << "the tool moved, but nothing is being trimmed";
  TrimmEventsManager::trimming = true;
  DragTo({1.0f, 0.0f});
  EXPECT_EQ(onTrim->offsets.size(), 3u);
}

TEST_F(ToolControllerTest, WithSpawnersOffTheToolFollowsTheFingerAndSpawningRestartsFromWhereItIs) {
  RecordingSpawner* spawner = Recorder();
  ToolController* tool = MakeBareTool(kStep, {spawner});
  world.Step();
  TouchAt({0.0f, 0.0f});
  // Besides stopping the sweep this clears the static canTrimm, which is why the flag is read
  // through the class and not the tool.
  tool->SetUseSpawners(false);
  EXPECT_FALSE(ToolController::canTrimm);
  DragTo({1.0f, 0.0f});
  DragTo({2.0f, 0.0f});
  EXPECT_NEAR(tool->transform()->position().x, 2.0f, 1e-3f) << "still follows the finger";
  EXPECT_TRUE(spawner->offsets.empty());
  EXPECT_NEAR(tool->_prevPos.x, 2.0f, 1e-3f) << "the path start follows the tool";
  tool->SetUseSpawners(true);
  EXPECT_TRUE(ToolController::canTrimm);
  // From 2.0 the move is one step long and gives 2 points; had the path start stayed at 0.0 the
  // same drag would give 2.25 / 0.25 + 1 = 10, a streak over ground covered while spawning was
  // off.
  DragTo({2.25f, 0.0f});
  EXPECT_EQ(spawner->offsets.size(), 2u) << "from 2.0, not from 0.0 where spawning stopped";
}

TEST_F(ToolControllerTest, NothingIsSpawnedWhileNoLevelIsBeingPlayed) {
  RecordingSpawner* spawner = Recorder();
  MakeBareTool(kStep, {spawner});
  world.Step();
  // Cleared after the fixture's constructor, which sets it to true for every test, and before the
  // touch, so the whole gesture falls outside play.
  GameManager::playing = false;
  TouchAt({0.0f, 0.0f});
  DragTo({1.0f, 0.0f});
  EXPECT_TRUE(spawner->offsets.empty());
}

TEST_F(ToolControllerTest, AStepOfZeroIsReportedOnceAndSpawnsNothing) {
  RecordingSpawner* spawner = Recorder();
  MakeBareTool(0.0f, {spawner});
  world.Step();
  TouchAt({0.0f, 0.0f});
  DragTo({1.0f, 0.0f});
  // A second move with the same bad step: the error must not come again with every frame that
  // moves.
  DragTo({2.0f, 0.0f});
  EXPECT_TRUE(spawner->offsets.empty());
  // An assertion that stops the test, since the next line reads the first entry of the list.
  ASSERT_EQ(world.Errors().size(), 1u) << ::testing::PrintToString(world.Errors());
  EXPECT_NE(world.Errors()[0].find("spawnCheckStep must be greater than 0"), std::string::npos) << world.Errors()[0];
}

TEST_F(ToolControllerTest, ShowingAToolDrawsTheCoreCameraOnceAndAToolShownAgainSpawnsNoMore) {
  RecordingSpawner* spawner = Recorder();
  ToolController* tool = MakeBareTool(kStep, {spawner});
  world.Step();
  // The tool has already started in the step above. Hiding and showing it repeats what belongs to
  // being shown, the one render, but not what belongs to the start, the sweep.
  tool->gameObject()->SetActive(false);
  const int renders = CoreRenders();
  tool->gameObject()->SetActive(true);
  EXPECT_EQ(CoreRenders(), renders + 1);
  TouchAt({0.0f, 0.0f});
  DragTo({1.0f, 0.0f});
  EXPECT_TRUE(spawner->offsets.empty()) << "the sweep starts once, when the tool first starts";
}

// --- calls from other parts

TEST_F(ToolControllerTest, TheColourPickerTintsTheBrushsBristlesAndAToolWithoutAModelRendererIgnoresIt) {
  ToolController* brush = MakeTool("Tool_HairColor");
  ASSERT_TRUE(brush->modelRenderer);
  EXPECT_EQ(brush->modelRenderer->gameObject()->name(), "Tip");
  const engine::Color dye{0.2f, 0.4f, 0.9f, 1.0f};
  brush->SetModelColor(dye);
  EXPECT_EQ(brush->modelRenderer->sharedMaterial()->color(), dye);
  // This tool is built without a model, so it has no renderer to tint; the call has to return
  // quietly, without an error in the log.
  ToolController* bare = MakeBareTool(kStep, {});
  bare->SetModelColor(dye);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(ToolControllerTest, ResettingTheTrailReachesTheTrailOfAToolPutAway) {
  // Haircut, then shaving: the razor has no trail, the clippers' cut is still in the mask.
  ToolController* clippers = MakeTool("Tool_Haircut");
  TrailEmitter().Emit(5);
  // The clippers are inactive when the razor's reset comes, so a reset that looked no further than
  // active tools, or the razor itself, would leave the five particles alive.
  clippers->gameObject()->SetActive(false);
  ToolController* razor = MakeTool("Tool_Shaving");
  razor->resetTrail();
  EXPECT_EQ(TrailEmitter().particleCount(), 0);
}

}  // namespace
