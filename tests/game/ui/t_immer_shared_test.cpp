// The free-spin countdown as the wheel's two screens share it: the result screen's and the
// barbershop's countdowns agree, the stored time and its moment go together, and a countdown put
// away before the game is killed keeps the time that really passed.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/ui/t_immer.h"
#include "tests/game/config/config_test_support.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using namespace std::chrono_literals;

TImmer* MakeTimer(const std::string& name = "Countdown") {
  engine::GameObject* object = engine::GameObject::CreateUI(name);
  auto* timer = object->AddComponent<TImmer>();
  timer->_text = object->AddComponent<engine::Text>();
  return timer;
}

int Left(const TImmer& timer) { return timer._time ? timer._time->TotalSeconds() : -1; }

TEST(TImmerSharedTest, TheWheelsTwoCountdownsAgreeAfterEitherIsReset) {
  testing_support::TestWorld world;
  TImmer* result = MakeTimer("ResultWheel");
  TImmer* shop = MakeTimer("ShopWheel");
  result->Init();
  shop->Init();
  EXPECT_TRUE(result->hasFreeSpin());
  result->gameObject()->SetActive(false);
  shop->ResetTime();  // the free spin is used in the barbershop
  engine::Clock::Advance(1h);
  result->gameObject()->SetActive(true);
  EXPECT_FALSE(result->hasFreeSpin()) << "no second free spin on the result screen";
  EXPECT_EQ(Left(*result), 11 * 3600);
}

TEST(TImmerSharedTest, TheTimeAndItsMomentAreStoredInOneCommit) {
  testing_support::TestWorld world;
  auto counting = std::make_shared<reward_test::CountingStore>();
  engine::Prefs::Use(counting);
  TImmer* timer = MakeTimer();
  timer->Init();
  int before = counting->commits;
  timer->ResetTime();
  EXPECT_EQ(counting->commits - before, 1);
  before = counting->commits;
  timer->gameObject()->SetActive(false);
  EXPECT_EQ(counting->commits - before, 1);
  EXPECT_FALSE(engine::Prefs::GetString(TImmer::_timer, "").empty());
  EXPECT_FALSE(engine::Prefs::GetString(TImmer::_prevTime, "").empty());
}

TEST(TImmerSharedTest, ACountdownPutAwayBeforeTheGameIsKilledKeepsTheTimeThatPassed) {
  auto store = engine::MakeMemoryStore();
  const auto reset = testing_support::TestWorld::StartTime();
  {
    config_test::Session run(store);
    TImmer* timer = MakeTimer();
    timer->_hoursForCooldown = 1;
    timer->Init();
    timer->ResetTime();
    engine::Clock::Fix(reset + 10min);
    timer->_time = TImmer::Time(50 * 60);  // it ticked while shown
    timer->gameObject()->SetActive(false);
    engine::Clock::Fix(reset + 20min);  // killed: no quit callback
  }
  config_test::Session run(store);
  engine::Clock::Fix(reset + 30min);
  TImmer* timer = MakeTimer();
  timer->Init();
  EXPECT_EQ(Left(*timer), 30 * 60);
}

}  // namespace
