// The advertising stand-in the screens call: the provider's outcomes as the game's ad events
// (a failed display ends a show too), the rewarded placements' opening, and the level timer's
// seconds below a minute.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "game/services/ads_events.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

TEST(AdsEventsTest, TheProvidersOutcomesBecomeTheGamesAdEventsAndAFailedShowEndsItToo) {
  testing_support::TestWorld world;
  auto ads = engine::LocalAdsProvider::Create();
  engine::Services::SetAds(ads);
  engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
  std::vector<std::string> heard;
  AdsEvents::InterstialDismissed.Add(engine::EventKey{&world, "a"}, [&] { heard.push_back("dismissed"); });
  AdsEvents::InterstialDisplayFailed.Add(engine::EventKey{&world, "b"}, [&] { heard.push_back("failed"); });
  AdsEvents::GetReward.Add(engine::EventKey{&world, "c"}, [&] { heard.push_back("reward"); });
  AdsEvents::RewardDismissed.Add(engine::EventKey{&world, "d"}, [&] { heard.push_back("closed"); });
  world.Step();
  ads->Initialize({});
  world.Step(2);

  ads->ShowInterstitial("before_matching_screen");  // nothing loaded: it fails to display
  world.Step(2);
  ads->ShowRewarded("x3_money_for_level");
  world.Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"failed", "closed"}))
      << "a rewarded show that fails is over for whoever offered it";

  heard.clear();
  ads->LoadRewarded();
  world.StepSeconds(ads->settings().loadDelaySeconds + 0.1f);
  ads->ShowRewarded("x3_money_for_level");
  world.StepSeconds(ads->settings().rewardedSeconds + 0.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"})) << "the reward comes before the close";
  EXPECT_EQ(AdsEvents::Instance(), engine::FindObjectOfType<AdsEvents>());
}

TEST(AdsEventsTest, TheLevelTimeIsTheSecondsBelowAMinute) {
  testing_support::TestWorld world;
  auto* ads = engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
  struct Case {
    int frames;
    int expected;
  };
  for (const Case c : {Case{60 * 59 + 54, 59}, Case{60 * 60 + 30, 0}, Case{60 * 75, 15}}) {
    ads->StartTimerRoutine();
    world.Step(c.frames);
    ads->EndTimer();
    EXPECT_EQ(AdsEvents::time, c.expected) << c.frames << " frames";
    EXPECT_EQ(ads->timer, 0.0f);
  }
}

// The opening the reward screens share: test, show, report; and a video asked for when none is ready.
class RewardedOpeningTest : public ::testing::Test {
 protected:
  RewardedOpeningTest() {
    engine::Services::SetAds(ads_);
    engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
    AdsEvents::GetReward.Add(engine::EventKey{this, "reward"}, [this] { heard_ += "reward "; });
    AdsEvents::RewardDismissed.Add(engine::EventKey{this, "closed"}, [this] { heard_ += "closed "; });
    world_.Step();
  }
  testing_support::TestWorld world_;
  std::shared_ptr<reward_test::FakeAds> ads_ = std::make_shared<reward_test::FakeAds>();
  std::string heard_;
};

TEST_F(RewardedOpeningTest, NoVideoReadyMeansNoShowNoReportAndAVideoAskedFor) {
  ads_->ready = false;
  EXPECT_FALSE(AdsEvents::TryShowRewarded("WheelOfFortune"));
  EXPECT_TRUE(ads_->shown.empty());
  EXPECT_EQ(ads_->loads, 1);
  EXPECT_FALSE(world_.log().Contains("video_ads_available"));
}

TEST_F(RewardedOpeningTest, AReadyVideoIsShownAndReportedAndItsOutcomeHeardOnce) {
  ASSERT_TRUE(AdsEvents::TryShowRewarded("get_loot_from_chest"));
  EXPECT_EQ(ads_->shown, std::vector<std::string>{"get_loot_from_chest"});
  EXPECT_TRUE(
      world_.log().Contains("ReportEvents video_ads_available ad_type=rewarded placement=get_loot_from_chest "
                            "result=success connection=true"));
  EXPECT_TRUE(world_.log().Contains(
      "ReportEvents video_ads_started ad_type=rewarded placement=get_loot_from_chest result=start connection=true"));
  ads_->Watch();
  EXPECT_EQ(heard_, "reward closed ");
}

}  // namespace
