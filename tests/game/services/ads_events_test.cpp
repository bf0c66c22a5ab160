// The rewarded-video calls of the advertising stand-in: readiness, the placement's opening with
// its reports, and the two events in the order the screens rely on.
#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "game/services/ads_events.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using reward_test::FakeAds;

class AdsEventsTest : public ::testing::Test {
 protected:
  AdsEventsTest() {
    engine::Services::SetAds(ads_);
    AdsEvents::GetReward.Add(engine::EventKey{this, "reward"}, [this] { heard_ += "reward "; });
    AdsEvents::RewardDismissed.Add(engine::EventKey{this, "closed"}, [this] { heard_ += "closed "; });
  }
  testing_support::TestWorld world_;
  std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
  std::string heard_;
};

TEST_F(AdsEventsTest, NoVideoReadyMeansNoShowNoReportAndALoadAskedFor) {
  ads_->ready = false;
  EXPECT_FALSE(AdsEvents::TryShowRewarded("WheelOfFortune"));
  EXPECT_TRUE(ads_->shown.empty());
  EXPECT_EQ(ads_->loads, 1);
  EXPECT_FALSE(world_.log().Contains("video_ads_available"));
}

TEST_F(AdsEventsTest, AWatchedVideoIsReportedRewardedThenClosedAndTheNextIsLoaded) {
  ASSERT_TRUE(AdsEvents::TryShowRewarded("get_loot_from_chest"));
  EXPECT_EQ(ads_->shown, std::vector<std::string>{"get_loot_from_chest"});
  EXPECT_TRUE(
      world_.log().Contains("ReportEvents video_ads_available ad_type=rewarded placement=get_loot_from_chest "
                            "result=success connection=true"));
  EXPECT_TRUE(world_.log().Contains(
      "ReportEvents video_ads_started ad_type=rewarded placement=get_loot_from_chest result=start connection=true"));
  ads_->Watch();
  EXPECT_EQ(heard_, "reward closed ");
  EXPECT_EQ(ads_->loads, 1);
  ads_->rewardReceived("elsewhere");  // another screen's video later: this one is over
  EXPECT_EQ(heard_, "reward closed ");
}

TEST_F(AdsEventsTest, AVideoThatFailsToShowEndsAsADismissedOne) {
  ASSERT_TRUE(AdsEvents::TryShowRewarded("plus_3_keys_9_chests"));
  ads_->FailToShow();
  EXPECT_EQ(heard_, "closed ");
  ASSERT_TRUE(AdsEvents::TryShowRewarded("plus_3_keys_9_chests"));
  ads_->Dismiss();
  EXPECT_EQ(heard_, "closed closed ") << "one close per video";
}

}  // namespace
