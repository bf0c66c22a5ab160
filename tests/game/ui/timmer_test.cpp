// The free-spin countdown: its text, the free spin at zero, and the time kept across disabling
// and restarts of the app, against a clock the tests move.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/ui/timmer.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/test_world.h"

namespace {

using namespace std::chrono_literals;
using Time = TImmer::Time;

// Wires a text to a countdown but leaves Init to the caller, so a test can still set the cooldown
// or move the clock first.
TImmer* MakeTimer(const std::string& name = "Countdown") {
  engine::GameObject* object = engine::GameObject::CreateUI(name);
  auto* text = object->AddComponent<engine::Text>();
  auto* timer = object->AddComponent<TImmer>();
  timer->_text = text;
  return timer;
}

// Gives -1 when the timer holds no time at all, so a missing time can't pass for a finished
// countdown, which is 0.
int Left(const TImmer& timer) { return timer.time() ? timer.time()->TotalSeconds() : -1; }

TEST(TImmerTimeTest, ConvertsSecondsAndNeverGoesBelowZero) {
  // 3725 is 1 x 3600 + 2 x 60 + 5, so each of the three fields gets a different digit and a
  // swapped pair would show.
  EXPECT_EQ(Time(3725).ToText(), "01:02:05");
  EXPECT_EQ(Time(-5).ToText(), "00:00:00");
  EXPECT_EQ(Time(-3725).ToText(), "00:00:00");
  EXPECT_EQ(Time(43200).ToText(), "12:00:00");
  EXPECT_EQ(Time(59).ToText(), "00:00:59");
  Time t(10);
  // 10 - 11 would be -1; the floor at zero has to hold after arithmetic too, not just for a value
  // given at construction.
  t.AddSeconds(-11);
  EXPECT_TRUE(t.IsZero());
}

class TImmerTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world_;
};

TEST_F(TImmerTest, WithNothingStoredAFreeSpinIsDueAtOnce) {
  TImmer* timer = MakeTimer();
  timer->Init();
  EXPECT_TRUE(timer->hasFreeSpin());
  int raised = 0;
  // Adding the bool counts only the raises that carry true. The handler is added after Init, so
  // the raise it sees comes from the frames that follow.
  timer->FreeSpin.Add(engine::EventKey{this, "free"}, [&](bool free) { raised += free; });
  // Three frames at zero and still one raise: the event marks the arrival at zero, not each frame
  // spent there.
  world_.Step(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(timer->_text->text, "00:00:00");
}

TEST_F(TImmerTest, AResetCountsDownEverySecondAndRaisesTheFreeSpinOnceAtZero) {
  TImmer* timer = MakeTimer();
  timer->Init();
  timer->ResetTime();
  world_.Step();
  EXPECT_EQ(timer->_text->text, "12:00:00");
  // One frame more than the second itself, so the tick has surely reached the text before it is
  // read.
  world_.StepSeconds(1.0f);
  world_.Step();
  EXPECT_EQ(timer->_text->text, "11:59:59");

  int raised = 0;
  timer->FreeSpin.Add(engine::EventKey{this, "free"}, [&](bool free) { raised += free; });
  // With zero hours the reset lands on zero, which is why hasFreeSpin holds before another frame
  // runs.
  timer->_hoursForCooldown = 0;  // a countdown of a few seconds from here
  timer->ResetTime();
  EXPECT_TRUE(timer->hasFreeSpin());
  world_.StepSeconds(3.0f);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(timer->_text->text, "00:00:00") << "the text stays at zero";
}

TEST_F(TImmerTest, DisabledWithTenMinutesLeftAndEnabledFourMinutesLaterSixRemain) {
  TImmer* timer = MakeTimer();
  timer->Init();
  timer->ResetTime();
  // The clock moves but no frame is stepped, so the 10 minutes must come from the clock and not
  // from counted ticks.
  engine::Clock::Advance(12h - 10min);  // the app kept running
  timer->gameObject()->SetActive(false);
  timer->gameObject()->SetActive(true);
  EXPECT_EQ(Left(*timer), 10 * 60);
  timer->gameObject()->SetActive(false);
  engine::Clock::Advance(4min);
  timer->gameObject()->SetActive(true);
  EXPECT_EQ(Left(*timer), 6 * 60);
}

TEST_F(TImmerTest, TwoCountdownsOfTheWheelAgreeAfterEitherIsReset) {
  TImmer* result = MakeTimer("ResultWheel");
  TImmer* shop = MakeTimer("ShopWheel");
  result->Init();
  shop->Init();
  // Put away before the shop's reset, so on its return it must take up the time the other
  // countdown stored: 12 h - 1 h = 11 h.
  result->gameObject()->SetActive(false);
  shop->ResetTime();  // the free spin is used in the barbershop
  engine::Clock::Advance(1h);
  result->gameObject()->SetActive(true);
  EXPECT_FALSE(result->hasFreeSpin());
  EXPECT_EQ(Left(*result), 11 * 3600);
}

// Restarts: the stored time and its moment go together, whether the app quits or is killed.
struct RestartCase {
  // Becomes part of the gtest name, so it may hold only letters, digits and underscores.
  const char* name;
  std::chrono::minutes disabledAfter;  // after the reset; negative: still shown at the end
  std::chrono::minutes endsAfter;      // the app quits (or is killed) this long after the reset
  bool quits;
  // Counted from the reset like the others, not from the moment the app ended.
  std::chrono::minutes restartsAfter;
  int leftMinutes;
};

class TImmerRestartTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(TImmerRestartTest, KeepsTheTimeThatReallyPassed) {
  const RestartCase& c = GetParam();
  // Outlives both sessions and is the only thing handed from the first run to the second.
  auto store = engine::MakeMemoryStore();
  const auto reset = testing_support::TestWorld::StartTime();
  {
    config_test::Session run(store);
    TImmer* timer = MakeTimer();
    timer->_hoursForCooldown = 1;
    timer->Init();
    timer->ResetTime();
    if (c.disabledAfter.count() >= 0) {
      engine::Clock::Fix(reset + c.disabledAfter);
      timer->gameObject()->SetActive(false);
    }
    engine::Clock::Fix(reset + c.endsAfter);
    // Without Quit, the second run has just what was stored when the countdown was put away.
    if (c.quits) run.world().world().Quit();
  }
  config_test::Session run(store);
  engine::Clock::Fix(reset + c.restartsAfter);
  TImmer* timer = MakeTimer();
  // The cooldown is not set to one hour again here, so the time left has to come from the store.
  timer->Init();
  EXPECT_EQ(Left(*timer), c.leftMinutes * 60);
}

// In PutAwayThenQuit, 50 minutes are left when it is hidden at 10. A quit at 20 that stored a new
// moment beside those old 50 would give 50 - 10 = 40 at minute 30, instead of the right 60 - 30 =
// 30.
INSTANTIATE_TEST_SUITE_P(Runs, TImmerRestartTest,
                         ::testing::Values(RestartCase{"QuitWithAnHourLeftBackHalfAnHourLater", -1min, 0min, true,
                                                       30min, 30},
                                           RestartCase{"QuitShownBackLater", -1min, 20min, true, 50min, 10},
                                           RestartCase{"PutAwayThenQuit", 10min, 20min, true, 30min, 30},
                                           RestartCase{"PutAwayThenKilled", 10min, 20min, false, 30min, 30},
                                           RestartCase{"BackAfterTheCountdownEnded", 10min, 20min, true, 3h, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
