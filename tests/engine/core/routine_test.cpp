/*
 * Checks how coroutines owned by a behaviour start, wait, nest and stop. StartCoroutine runs a
 * routine up to its first wait, and tw.Step() then resumes those whose wait is over. Routines
 * leave values or frame numbers in the owner's `log` and `frames`, and RoutineCount shows whether
 * stopped or finished ones are gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

class Owner : public Behaviour {
 public:
  std::vector<int> log;
  bool flag = false;

  Routine Frames() {
    log.push_back(0);
    co_await NextFrame{};
    log.push_back(1);
    co_await NextFrame{};
    log.push_back(2);
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds{s};
    log.push_back(static_cast<int>(Time::frameCount()));
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    log.push_back(static_cast<int>(Time::frameCount()));
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    log.push_back(static_cast<int>(Time::frameCount()));
  }
  // Has no end of its own, so the number of entries in `log` tells how often it ran before
  // something stopped it.
  Routine Forever() {
    for (;;) {
      log.push_back(1);
      co_await NextFrame{};
    }
  }
  // Stopping does not cut off the running code, which goes on to the next co_await. It must not be
  // resumed there, so 2 is never logged.
  Routine StopsItself() {
    log.push_back(1);
    StopAllCoroutines();
    co_await NextFrame{};
    log.push_back(2);
  }
  Routine Child() {
    co_await NextFrame{};
    log.push_back(10);
  }
  Routine Parent() {
    co_await Child();
    log.push_back(20);
  }
  // Each level notes the frame in which it goes on.
  std::vector<int64_t> frames;
  // Level(3) awaits Level(2) and so on down to Level(0), which alone waits a frame. The frames are
  // noted from the innermost level outwards, four entries in all.
  Routine Level(int depth) {
    if (depth == 0) {
      co_await NextFrame{};
    } else {
      co_await Level(depth - 1);
    }
    frames.push_back(Time::frameCount());
  }
  // The co_return makes this a coroutine, though it has nothing to wait for.
  Routine Immediate() { co_return; }
  Routine AwaitsImmediate() {
    co_await Immediate();
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  // Needs the world to exist, so it must stay declared after `tw`.
  Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
};

TEST_F(RoutineTest, RunsAtOnceThenOnceAFrame) {
  owner->StartCoroutine(owner->Frames());
  EXPECT_EQ(owner->log, std::vector<int>({0}));
  tw.Step();
  EXPECT_EQ(owner->log, std::vector<int>({0, 1}));
  tw.Step();
  EXPECT_EQ(owner->log, std::vector<int>({0, 1, 2}));
  EXPECT_EQ(tw.world().RoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleAndRealtimeDoesNot) {
  Time::timeScale(0.5f);
  owner->StartCoroutine(owner->Seconds(0.1f));   // 0.1 s scaled = 12 frames at half speed
  owner->StartCoroutine(owner->Realtime(0.1f));  // 6 frames
  tw.Step(20);
  ASSERT_EQ(owner->log.size(), 2u);
  // The realtime routine was started second but ends first. 0.1 s over 6 frames is 1/60 s a frame;
  // at half speed a frame counts for 1/120 s, hence 12.
  EXPECT_EQ(owner->log[0], 6);
  EXPECT_EQ(owner->log[1], 12);
}

TEST_F(RoutineTest, ConditionIsTestedOncePerFrame) {
  owner->StartCoroutine(owner->Until());
  tw.Step(3);
  EXPECT_TRUE(owner->log.empty());
  owner->flag = true;
  tw.Step();
  // Three frames pass with the flag down, so the fourth is the first to see it.
  EXPECT_EQ(owner->log, std::vector<int>({4}));
}

TEST_F(RoutineTest, StopOneAndStopAll) {
  auto a = owner->StartCoroutine(owner->Forever());
  owner->StartCoroutine(owner->Forever());
  owner->StopCoroutine(a);
  tw.Step();
  EXPECT_EQ(owner->log.size(), 3u);  // two first runs, then only the second routine
  owner->StopAllCoroutines();
  tw.Step(2);
  EXPECT_EQ(owner->log.size(), 3u);
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnersRoutinesWhileRunning) {
  owner->StartCoroutine(owner->StopsItself());
  tw.Step(2);
  EXPECT_EQ(owner->log, std::vector<int>({1}));
  EXPECT_EQ(tw.world().RoutineCount(), 0u);
}

TEST_F(RoutineTest, OwnerDestructionStopsRoutinesAndNeverResumesThem) {
  owner->StartCoroutine(owner->Forever());
  Destroy(owner->gameObject());
  tw.Step();  // destroyed at the end of this frame (its routine still ran this frame)
  tw.Step(3);
  EXPECT_EQ(tw.world().RoutineCount(), 0u);
}

// Enabling the owner again does not revive the routine: the one entry is from the run inside
// StartCoroutine.
TEST_F(RoutineTest, DisablingTheOwnerStopsItsRoutines) {
  owner->StartCoroutine(owner->Forever());
  owner->enabled(false);
  owner->enabled(true);
  tw.Step(3);
  EXPECT_EQ(owner->log.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  owner->StartCoroutine(owner->Parent());
  tw.Step(4);
  EXPECT_EQ(owner->log, std::vector<int>({10, 20}));
}

// The innermost wait ends in the one Step after the start, and all four levels must finish in it.
// A frame lost per level would leave fewer entries.
TEST_F(RoutineTest, EveryNestingLevelGoesOnInTheFrameItsChildEnds) {
  tw.Step();
  owner->StartCoroutine(owner->Level(3));
  tw.Step();
  ASSERT_EQ(owner->frames.size(), 4u);
  for (int64_t f : owner->frames) EXPECT_EQ(f, owner->frames.front());
}

// The first entry is made inside StartCoroutine, still in frame `start`; the parent's own
// NextFrame accounts for the second.
TEST_F(RoutineTest, AChildThatEndsAtOnceDoesNotCostTheParentAFrame) {
  tw.Step();
  int64_t start = Time::frameCount();
  owner->StartCoroutine(owner->AwaitsImmediate());
  tw.Step();
  EXPECT_EQ(owner->frames, std::vector<int64_t>({start, start + 1}));
}

// An awaited child counts as a routine of its own, hence 2. Stopping the parent removes both at
// once, before another frame runs.
TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaits) {
  RoutineHandle parent = owner->StartCoroutine(owner->Parent());
  EXPECT_EQ(tw.world().RoutineCount(), 2u);
  owner->StopCoroutine(parent);
  EXPECT_EQ(tw.world().RoutineCount(), 0u);
  tw.Step(3);
  EXPECT_TRUE(owner->log.empty());
}

// The refusal shows as a handle that reads false and a line in the log.
TEST_F(RoutineTest, AnInactiveOwnerCannotStartARoutine) {
  owner->gameObject()->SetActive(false);
  EXPECT_FALSE(owner->StartCoroutine(owner->Forever()));
  EXPECT_TRUE(tw.log().Contains("cannot start"));
}

}  // namespace
