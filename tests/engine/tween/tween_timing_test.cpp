// When a value tween shows which value: first and last frames, loops, delay, curves, time modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

TEST_F(TweenTest, FirstFrameShowsTheStartAndLastFrameExactlyTheEnd) {
  std::vector<float> shown;
  bool completed = false;
  Tween t = Tween::FromTo([&](float v) { shown.push_back(v); }, 0.1f, 0.7f, 1.0f).OnComplete([&] { completed = true; });
  PlayTo(0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front(), 0.1f);
  // The last frame before the end: 59 of the 60 steps that make up one second.
  PlayTo(59 * kFrame);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(t.IsPlaying());
  PlayTo(1.0);
  EXPECT_EQ(shown.size(), 61u) << "one value per frame, the start and end included";
  EXPECT_EQ(shown.back(), 0.7f) << "exactly, not 0.1 + 0.6 * 1";
  EXPECT_TRUE(completed);
  EXPECT_FALSE(t.IsActive()) << "autoKill";
  // Half a second more shows that the setter is not called again after the kill.
  PlayTo(1.5);
  EXPECT_EQ(shown.size(), 61u);
}

// Linear 0 -> 1 over 0.5 s, sampled at chosen times.
TEST_F(TweenTest, LoopsShowTheirValuesAtChosenTimes) {
  struct Sample {
    double at;
    float value;
  };
  struct Case {
    const char* name;
    LoopType type;
    int loops;
    std::vector<Sample> samples;  // the last one is the end
  };
  // At 0.6 s the yoyo is 0.1 s into its way back, 1 - 0.2 = 0.8. Restart shows 0 at the inner
  // boundary but 1 at the very end. Incremental adds 1 per finished loop, so 1.25 s gives 2 + 0.5.
  // Times must ascend, as the clock cannot go back.
  const std::vector<Case> cases = {
      {"yoyo", LoopType::Yoyo, 3, {{0.25, 0.5f}, {0.5, 1}, {0.6, 0.8f}, {0.75, 0.5f}, {1.0, 0}, {1.1, 0.2f}, {1.5, 1}}},
      {"restart", LoopType::Restart, 2, {{0.25, 0.5f}, {0.5, 0}, {0.75, 0.5f}, {1.0, 1}}},
      {"incremental", LoopType::Incremental, 3, {{0.25, 0.5f}, {0.5, 1}, {0.75, 1.5f}, {1.25, 2.5f}, {1.5, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Frames run on from one case to the next. Without a new origin, PlayTo(0) would ask for a
    // frame already past and fail its assertion.
    StartClock();
    // Outside every expected value, so the check at time 0 proves that the setter ran.
    float x = -1;
    int steps = 0, completions = 0;
    Tween::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    PlayTo(0);
    EXPECT_EQ(x, 0);
    for (const Sample& s : c.samples) {
      PlayTo(s.at);
      EXPECT_NEAR(x, s.value, kTolerance) << "at " << s.at;
    }
    EXPECT_EQ(x, c.samples.back().value) << "the end is exact";
    // The last loop counts as a step too, besides completing the tween.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartAndShowsIt) {
  float x = 5;
  std::vector<std::string> events;
  Tween::To([&] { return x; }, [&](float v) { x = v; }, 9.0f, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::Linear)
      .OnStart([&] { events.push_back("start at " + std::to_string(x)); })
      .OnComplete([&] { events.push_back("complete"); });
  // A delay that ends between frames: the frame after it still shows the start.
  std::vector<float> offGrid;
  // 0.51 s is 30.6 frames, so the delay runs out between frames 30 and 31. Frame 31 must show
  // exactly 1, not a value already moved on by the leftover 0.4 of a frame.
  Tween::FromTo([&](float v) { offGrid.push_back(v); }, 1.0f, 2.0f, 0.5f).SetDelay(0.51f);
  PlayTo(0.25);
  x = 7;  // moved by someone else during the delay: the tween starts from here
  PlayTo(0.5 - kFrame);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(x, 7);
  PlayTo(0.5);
  // The 7 proves that the getter is read when the delay ends; read at creation, it would have
  // given 5.
  EXPECT_EQ(events, std::vector<std::string>{"start at 7.000000"});
  EXPECT_EQ(x, 7) << "the frame that ends the delay shows the start";
  EXPECT_TRUE(offGrid.empty());
  PlayTo(0.5 + kFrame);
  EXPECT_EQ(offGrid, std::vector<float>{1.0f});
  PlayTo(0.75);
  // Half of the 0.5 s move from 7 to 9.
  EXPECT_NEAR(x, 8, kTolerance);
  PlayTo(1.0);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(events.back(), "complete");
}

TEST_F(TweenTest, EaseByCurveMapsProgressOntoTheCurvesKeys) {
  float smooth = 0, punch = 0;
  // Keys over 0..2 s of curve time: the tween's progress is spread over them.
  Tween::FromTo([&](float v) { smooth = v; }, 0.0f, 10.0f, 1.0f).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
  // Up and back: a curve may end elsewhere than 1, and the tween ends where the curve does.
  AnimationCurve upAndBack{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
  // The curve's value scales the distance from 2 to 4: 1 at half time gives 4, and 0 at the end
  // brings it back to 2.
  Tween::FromTo([&](float v) { punch = v; }, 2.0f, 4.0f, 1.0f).SetEase(upAndBack);
  PlayTo(0.25);
  // A quarter of the tween is curve time 0.5 out of 2, so s = 0.25 and the value is 0.1875 -
  // 0.03125 = 0.15625.
  EXPECT_NEAR(smooth, 10 * 0.15625f, kTolerance) << "3s^2 - 2s^3 at s = 0.25";
  PlayTo(0.5);
  EXPECT_NEAR(smooth, 5, kTolerance);
  EXPECT_NEAR(punch, 4, kTolerance);
  PlayTo(1.0);
  EXPECT_EQ(smooth, 10);
  EXPECT_EQ(punch, 2);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  float scaled = 0, unscaled = 0;
  Tween slow = Tween::FromTo([&](float v) { scaled = v; }, 0.0f, 1.0f, 0.5f);
  Tween::FromTo([&](float v) { unscaled = v; }, 0.0f, 1.0f, 0.5f).SetUnscaledTime();
  // Frames still run with the scale at 0, so PlayTo keeps counting them; only the scaled tween
  // stands still.
  Time::timeScale(0);
  PlayTo(0.5);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(scaled, 0);
  EXPECT_TRUE(slow.IsPlaying());
  // The unscaled tween has finished and gone, while the frozen one still counts as playing.
  EXPECT_EQ(Tweens::PlayingCount(), 1);
  Time::timeScale(2);
  // 0.25 s of frames at double speed is 0.5 s of scaled time, the tween's whole length.
  PlayTo(0.5 + 0.25);
  EXPECT_EQ(scaled, 1) << "twice as fast once time runs again";
}

TEST_F(TweenTest, RelativeEndsAndEveryValueType) {
  float offset = 2;
  int coins = 0;
  glm::vec2 pos2{0};
  glm::vec3 pos3{0};
  Color tint;
  // Relative makes the 3 a distance from the start value: 2 + 3 = 5 at the end.
  Tween::To([&] { return offset; }, [&](float v) { offset = v; }, 3.0f, 0.5f).SetRelative();
  Tween::FromTo([&](int v) { coins = v; }, 0, 10, 0.5f).SetEase(Ease::Linear);
  Tween::FromTo([&](glm::vec2 v) { pos2 = v; }, glm::vec2(0), glm::vec2(1, -1), 0.5f);
  Tween::FromTo([&](glm::vec3 v) { pos3 = v; }, glm::vec3(0), glm::vec3(1, 2, 3), 0.5f);
  Tween::FromTo([&](Color c) { tint = c; }, Color::clear(), Color::white(), 0.5f).SetEase(Ease::Linear);
  // One frame short of half way, where rounding and truncating an int differ: 5 against 4.
  PlayTo(14 * kFrame);
  EXPECT_EQ(coins, 5) << "10 * 14/30 = 4.67 rounds, not truncates";
  PlayTo(0.25);
  EXPECT_EQ(coins, 5);
  // Alpha runs from 0 for clear to 1 for white, so half way is 0.5.
  EXPECT_NEAR(tint.a, 0.5f, kTolerance);
  PlayTo(0.5);
  EXPECT_EQ(offset, 5);
  EXPECT_EQ(coins, 10);
  EXPECT_EQ(pos2, glm::vec2(1, -1));
  EXPECT_EQ(pos3, glm::vec3(1, 2, 3));
  EXPECT_EQ(tint, Color::white());
}

}  // namespace
