// Sequences: where items land on the timeline, what plays when, loops, and nested tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

Tween Linear(float& value, float from, float to, float duration) {
  return Tween::FromTo([&value](float v) { value = v; }, from, to, duration).SetEase(Ease::Linear);
}

TEST_F(TweenTest, SequencePlaysAppendedJoinedIntervalsAndCallbacksInTime) {
  float x = 0, y = 0;
  std::vector<double> calledAt;
  int completions = 0;
  Sequence s = Sequence::Create()
                   .Append(Linear(x, 0, 1, 0.5f))
                   .Join(Linear(y, 0, 1, 0.25f))  // with the first move
                   .AppendInterval(0.25f)
                   .AppendCallback([&] { calledAt.push_back(Shown()); })
                   // Reads x when the sequence reaches it: where the first move ended.
                   .Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 3.0f, 0.5f).SetEase(Ease::Linear))
                   .OnComplete([&] { ++completions; })
                   .SetAutoKill(false);
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  PlayTo(0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  PlayTo(0.25);
  EXPECT_NEAR(x, 0.5f, kTolerance);
  EXPECT_EQ(y, 1);
  PlayTo(0.6);
  EXPECT_EQ(x, 1) << "the interval holds the first move's end";
  EXPECT_TRUE(calledAt.empty());
  PlayTo(0.75);
  ASSERT_EQ(calledAt.size(), 1u);
  EXPECT_NEAR(calledAt[0], 0.75, 1e-9);
  EXPECT_NEAR(x, 1, kTolerance);
  PlayTo(1.0);
  EXPECT_NEAR(x, 2, kTolerance);
  PlayTo(1.25);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(calledAt.size(), 1u);
  EXPECT_TRUE(s.IsComplete());

  // Restart rewinds latest first, so x shows the first move's start, not the last one's.
  s.Restart();
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  PlayTo(1.25 + kFrame + 1.25);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(calledAt.size(), 2u);
}

// Where one probe tween starts, for each way of placing it. Every sequence begins with a 0.5 s
// tween "first"; the probe lasts 0.25 s.
TEST_F(TweenTest, ItemsLandWhereTheirPlacementSays) {
  struct Case {
    const char* name;
    void (*build)(Sequence& s, const Tween& first, const Tween& probe);
    double probeStart;
    float length;
  };
  const std::vector<Case> cases = {
      {"append", [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).Append(p); }, 0.5, 0.75f},
      {"join", [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).Join(p); }, 0.0, 0.5f},
      {"join after an interval",
       [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).AppendInterval(0.25f).Join(p); }, 0.5, 0.75f},
      {"insert", [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).Insert(0.1f, p); }, 0.1, 0.5f},
      {"insert past the end", [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).Insert(1, p); }, 1.0,
       1.25f},
      {"prepend", [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).Prepend(p); }, 0.0, 0.75f},
      {"prepend interval",
       [](Sequence& s, const Tween& f, const Tween& p) { s.Append(f).Append(p).PrependInterval(0.25f); }, 0.75, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartClock();
    float first = 0, probe = 0;
    double probeStartedAt = -1;
    Tween firstTween = Linear(first, 0, 1, 0.5f);
    Tween probeTween = Linear(probe, 0, 1, 0.25f);
    probeTween.OnStart([&] { probeStartedAt = Shown(); });
    Sequence s = Sequence::Create();
    c.build(s, firstTween, probeTween);
    EXPECT_FLOAT_EQ(s.Duration(), c.length);
    PlayTo(c.length);
    EXPECT_NEAR(probeStartedAt, c.probeStart, 1e-9);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(probe, 1);
    EXPECT_FALSE(s.IsActive());
  }
}

// x moves 0 -> 1 in the first half of the timeline and on to 2 in the second, where y moves too;
// a callback sits between the halves. Going backwards the earlier move of x must win.
TEST_F(TweenTest, LoopingSequencesRewindOrTurnBack) {
  struct Case {
    const char* name;
    LoopType type;
    glm::vec2 atSecondLoop, intoSecondLoop, atEnd;  // (x, y) at 0.5 s, 0.6 s and 1 s
  };
  const std::vector<Case> cases = {
      {"restart", LoopType::Restart, {0, 0}, {0.4f, 0}, {2, 1}},
      {"yoyo", LoopType::Yoyo, {2, 1}, {1.6f, 0.6f}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartClock();
    float x = -1, y = -1;
    int callbacks = 0;
    Sequence::Create()
        .Append(Linear(x, 0, 1, 0.25f))
        .AppendCallback([&] { ++callbacks; })
        .Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 0.25f).SetEase(Ease::Linear))
        .Join(Linear(y, 0, 1, 0.25f))
        .SetLoops(2, c.type);
    PlayTo(0.35);
    EXPECT_NEAR(x, 1.4f, kTolerance);
    EXPECT_NEAR(y, 0.4f, kTolerance);
    PlayTo(0.5);
    EXPECT_EQ(glm::vec2(x, y), c.atSecondLoop) << "everything rewinds, or turns round";
    PlayTo(0.6);
    EXPECT_NEAR(x, c.intoSecondLoop.x, kTolerance);
    EXPECT_NEAR(y, c.intoSecondLoop.y, kTolerance);
    PlayTo(1.0);
    EXPECT_EQ(glm::vec2(x, y), c.atEnd);
    EXPECT_EQ(callbacks, 2) << "passed once per loop, either way; never by the rewind";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, TweensInsideASequenceAreDrivenOnlyByIt) {
  float x = 0;
  Tween inner = Linear(x, 0, 1, 0.25f).SetDelay(0.25f).SetId("inner");
  Sequence s = Sequence::Create().Append(inner).SetId("outer");
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f) << "the inner delay is part of the timeline";
  inner.Pause();
  inner.Kill();
  EXPECT_TRUE(tw_.log().Contains("timed and controlled by its sequence"));
  EXPECT_EQ(Tweens::Kill("inner"), 0) << "found through its sequence only";
  PlayTo(0.35);
  EXPECT_NEAR(x, 0.4f, kTolerance);
  EXPECT_TRUE(inner.IsPlaying());
  s.Pause();
  EXPECT_FALSE(inner.IsPlaying());
  PlayTo(1.0);
  EXPECT_NEAR(x, 0.4f, kTolerance) << "paused with its sequence";
  s.Play();
  s.Append(Linear(x, 0, 1, 1));  // too late: it has started
  EXPECT_TRUE(tw_.log().Contains("cannot change once it plays"));
  EXPECT_EQ(Tweens::Complete("outer"), 1);
  EXPECT_EQ(x, 1);
  EXPECT_FALSE(inner.IsActive()) << "gone with its sequence";
}

}  // namespace
