// Killing and completing tweens, destroyed targets, callbacks that change tweens mid-tick, and
// which world's manager runs a tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

Tween Counter(int& calls, float duration = 1.0f) {
  return Tween::FromTo([&calls](float) { ++calls; }, 0.0f, 1.0f, duration);
}

TEST_F(TweenTest, KillByTargetOrIdTouchesOnlyThoseTweens) {
  int a = 0, b = 0, c = 0, d = 0, kills = 0;
  GameObject* go = GameObject::Create("badge");
  int plain = 0;  // any address can be a target
  Counter(a).SetTarget(go).OnKill([&] { ++kills; });
  Counter(b).SetTarget(go).SetId("pulse");
  Counter(c).SetId(7).SetTarget(&plain);
  Tween other = Counter(d).SetId("pulse-other");
  PlayTo(0.1);
  EXPECT_TRUE(Tweens::IsTweening(go));
  EXPECT_EQ(Tweens::Kill("pulse"), 1) << "a string literal is an id, not an address";
  EXPECT_EQ(Tweens::Kill(go), 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(Tweens::IsTweening(go));
  EXPECT_TRUE(Tweens::IsTweening(7));
  EXPECT_TRUE(Tweens::IsTweening(&plain));
  EXPECT_EQ(Tweens::Kill(7), 1);
  EXPECT_FALSE(Tweens::IsTweening(&plain));
  int before = a + b + c;
  PlayTo(0.5);
  EXPECT_EQ(a + b + c, before) << "killed tweens never run again";
  EXPECT_TRUE(other.IsPlaying());
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsOnComplete) {
  float x = 0;
  std::vector<std::string> events;
  auto note = [&](const char* what) { return [&events, what] { events.push_back(what); }; };
  // Still in its delay: completing starts it first, reading its start value.
  Tween::To([&] { return x; }, [&](float v) { x = v; }, 4.0f, 1.0f)
      .SetDelay(2)
      .SetId("fly")
      .OnStart(note("start"))
      .OnComplete(note("complete"))
      .OnKill(note("kill"));
  // Endless pulse: completing ends the loop it is in (here the way back, at the rest value).
  float pulse = 0;
  Tween::FromTo([&](float v) { pulse = v; }, 1.0f, 1.5f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetId("fly");
  PlayTo(0.6);
  EXPECT_GT(pulse, 1.0f);
  EXPECT_EQ(Tweens::Complete("fly"), 2);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(pulse, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // Kill with complete = true does the same for a target; without autoKill a tween stays for Restart.
  GameObject* go = GameObject::Create("coin");
  float y = 0;
  Tween kept = Tween::FromTo([&](float v) { y = v; }, 0.0f, 3.0f, 1.0f).SetTarget(go).SetAutoKill(false);
  PlayTo(0.7);
  EXPECT_EQ(Tweens::Complete(go), 1);
  EXPECT_EQ(y, 3);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_EQ(Tweens::Complete(go), 0) << "complete already";
  kept.Restart();
  EXPECT_EQ(y, 0) << "restart shows the start at once";
  EXPECT_TRUE(kept.IsPlaying());
  EXPECT_EQ(Tweens::Kill(go, true), 1);
  EXPECT_EQ(y, 3);
  EXPECT_FALSE(kept.IsActive());
}

// Run under AddressSanitizer: the shortcut's setter writes through the transform it captured, so
// running it after the object is freed would be caught as a use after free.
TEST_F(TweenTest, DestroyedTargetKillsItsTweenBeforeTheSetterRunsAgain) {
  GameObject* go = GameObject::Create("hair scrap");
  Transform* transform = go->transform();
  int setterCalls = 0, kills = 0;
  Tween move = Tweens::LocalMove(transform, {0, 5, 0}, 1.0f).OnKill([&] { ++kills; });
  Tween::FromTo([&](float) { ++setterCalls; }, 0.0f, 1.0f, 1.0f).SetTarget(go);
  // Inside a sequence the rest of the timeline goes on without the dead target's tween.
  float after = 0;
  Sequence::Create()
      .Append(Tweens::Scale(transform, 2.0f, 0.5f))
      .Append(Tween::FromTo([&](float v) { after = v; }, 0.0f, 1.0f, 0.25f));
  PlayTo(0.25);
  EXPECT_GT(transform->localPosition().y, 0.0f);
  int callsBefore = setterCalls;
  Destroy(go);  // freed at the end of the next frame
  PlayTo(0.25 + kFrame);
  EXPECT_EQ(setterCalls, callsBefore + 1) << "still alive during the frame it was destroyed in";
  EXPECT_FALSE(move.IsActive()) << "reads inactive as soon as the object is gone";
  PlayTo(1.0);
  EXPECT_EQ(setterCalls, callsBefore + 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(after, 1) << "the sequence finished its other tween";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // A new object may reuse the address; it must not inherit anything.
  GameObject* next = GameObject::Create("next");
  EXPECT_FALSE(Tweens::IsTweening(next));
}

TEST_F(TweenTest, CallbacksMayKillOrCreateTweensDuringTheTick) {
  int victimCalls = 0, laterCalls = 0;
  std::vector<float> late;
  Tween victim;
  Tween::FromTo([](float) {}, 0.0f, 1.0f, 0.5f).OnStart([&] { victim.Kill(); });
  victim = Counter(victimCalls);  // made after the killer, so later in the same tick
  Tween::FromTo([](float) {}, 0.0f, 1.0f, 0.1f).OnComplete([&] {
    Tween::FromTo([&](float v) { late.push_back(v); }, 10.0f, 20.0f, 0.1f).SetEase(Ease::Linear);
    Counter(laterCalls).Kill();  // made and killed in the same tick: never plays
  });
  PlayTo(0);
  EXPECT_EQ(victimCalls, 0) << "killed before its turn in the tick";
  EXPECT_FALSE(victim.IsActive());
  PlayTo(0.1);
  EXPECT_TRUE(late.empty()) << "a tween made during a tick starts on the next one";
  PlayTo(0.1 + kFrame);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late.front(), 10) << "and begins at its start";
  PlayTo(0.3);
  EXPECT_EQ(late.back(), 20);
  EXPECT_EQ(laterCalls, 0);
}

TEST_F(TweenTest, TweensControlThemselvesFromTheirOwnCallbacks) {
  float x = 0, y = 0;
  int loopsByHand = 0, kills = 0;
  // Completing from its own update takes effect once the move is over.
  Tween self = Tween::FromTo([&](float v) { x = v; }, 0.0f, 8.0f, 1.0f);
  self.OnUpdate([&] {
    if (x > 0) self.Complete();
  });
  // Restarting from OnComplete keeps it alive; killing from OnUpdate ends it.
  Tween again = Tween::FromTo([&](float v) { y = v; }, 0.0f, 1.0f, 0.1f).SetEase(Ease::Linear);
  again
      .OnComplete([&] {
        if (++loopsByHand < 3) again.Restart();
      })
      .OnKill([&] { ++kills; });
  PlayTo(kFrame);
  EXPECT_EQ(x, 8);
  EXPECT_FALSE(self.IsActive());

  PlayTo(0.1);
  EXPECT_EQ(loopsByHand, 1);
  EXPECT_EQ(y, 0) << "restarted at the start";
  PlayTo(0.2 + kFrame);
  EXPECT_EQ(loopsByHand, 2);
  PlayTo(0.3 + 2 * kFrame);
  EXPECT_EQ(loopsByHand, 3);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(kills, 1);
  Tweens::KillAll();
}

// Completing from its own timeline: the rest of that move must not undo the jump to the end.
TEST_F(TweenTest, SequenceCompletingItselfFromItsTimelineStaysComplete) {
  float z = 0;
  int completions = 0;
  Sequence s = Sequence::Create();
  s.Append(Tween::FromTo([&](float v) { z = v; }, 0.0f, 1.0f, 0.5f))
      .InsertCallback(0.25f, [&] { s.Complete(); })
      .OnComplete([&] { ++completions; })
      .SetAutoKill(false);
  PlayTo(0.25);
  EXPECT_EQ(z, 1);
  EXPECT_TRUE(s.IsComplete());
  PlayTo(0.75);
  EXPECT_EQ(z, 1);
  EXPECT_TRUE(s.IsComplete());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EachWorldRunsOnlyItsOwnTweens) {
  int outer = 0;
  Counter(outer);
  TweenManager* outerManager = TweenManager::Current();
  ASSERT_NE(outerManager, nullptr);
  EXPECT_EQ(tw_.world().GetSystem(FrameSlot::Tweens), outerManager) << "installed by the first tween";
  PlayTo(0);
  {
    World inner;  // current until it goes
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    int innerCalls = 0;
    Counter(innerCalls);
    EXPECT_NE(TweenManager::Current(), outerManager);
    EXPECT_EQ(inner.GetSystem(FrameSlot::Tweens), TweenManager::Current());
    inner.RunFrame();
    inner.RunFrame();
    EXPECT_EQ(innerCalls, 2);
    EXPECT_EQ(outer, 1);
  }
  EXPECT_EQ(TweenManager::Current(), outerManager);
  PlayTo(kFrame);
  EXPECT_EQ(outer, 2);
  {
    World next;  // often at the inner world's address: it must start empty
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    int nextCalls = 0;
    Counter(nextCalls);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    next.RunFrame();
    EXPECT_EQ(nextCalls, 1);
  }
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

}  // namespace
