// The single chest as it is built for the result window: the item shown in advance, opening it
// for a rewarded video, declining it, and the default prize for an item already owned.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/rewards/chest.h"
#include "game/rewards/one_chest_manager.h"
#include "game/rewards/one_chest_settings.h"
#include "game/rewards/reward_settings.h"
#include "game/scenes/cosmetic_templates.h"
#include "game/scenes/single_chest_screen.h"
#include "game/scenes/ui_content.h"
#include "game/services/ads_events.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using reward_test::FakeAds;
using reward_test::Prize;

// Runs the single chest screen from offer to prize with a list of two items and a money prize as
// the default. Offer and Decline switch the screen as its owner would, and a click asks the fake
// provider for a video. Watch or Dismiss then reports back through AdsEvents to the manager, which
// on a reward opens the chest and, once the opening is over, shows the prize screen and raises
// ChestOpened. The offer index lives in Prefs, so it carries over from one offer to the next.
class SingleChestTest : public ::testing::Test {
 protected:
  SingleChestTest() {
    cosmetic_templates::RegisterCosmeticTemplates();
    // Done first, so the fake provider is already in place when AdsEvents is added.
    engine::Services::SetAds(ads_);
    // The game's ad events come from the provider through the scene's AdsEvents.
    engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
    OneChestSettings settings;
    settings._defaultPrize = Prize("Prizes/Coins_250");
    settings._onePrize = {Prize("Prizes/Mask_Cucumbers"), Prize("Prizes/Blanket_Stripes")};
    // Replaces the shared settings before the screen is built, so the offers come from this list.
    // Later checks read them back through reward_settings::OneChest().
    reward_settings::Use(std::move(settings));
    {
      engine::BuildScope build;  // as a scene builder builds it: the lifecycle runs once it is made
      engine::Canvas* canvas = scenes::CreateScreenCanvas("Windows", 0);
      screen_ = scenes::BuildSingleChest(canvas->transform());
    }
    OneChestManager::ChestOpened.Add(engine::EventKey{this, "opened"}, [this] {
      ++announced_;
      // Noted inside the handler, because after the step both things have happened and their order
      // can no longer be seen.
      prizeShownWhenAnnounced_ = screen_.manager->_prizeScreen->activeSelf();
    });
  }

  OneChestManager& manager() { return *screen_.manager; }
  Chest& chest() { return *manager()._chest; }
  // As the result window offers it: the screen, the item in advance and the open button shown.
  void Offer() {
    // Opening the chest hides this button, so a new offer has to show it again. The root comes
    // last, so that its children are set when the screen turns active.
    screen_.openButton->gameObject()->SetActive(true);
    screen_.newItem->SetActive(true);
    screen_.root->SetActive(true);
    world_.Step();
  }
  void Decline() {
    screen_.root->SetActive(false);
    world_.Step();
  }
  // A bare pointer for comparing identity; the manager keeps the prize, so it should not be held
  // across offers.
  const IPrize* Offered() { return manager()._topPrizeForRound.get(); }
  std::shared_ptr<engine::Texture2D> ShownInAdvance() { return manager()._topPrize->sprite->texture(); }

  testing_support::TestWorld world_;
  analytics_test::AnalyticsLines reports_;  // after the world, which resets the ports
  std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
  scenes::SingleChestParts screen_;
  // A count and not a flag, so a second announcement for the same chest would show.
  int announced_ = 0;
  bool prizeShownWhenAnnounced_ = false;
};

TEST_F(SingleChestTest, TheItemIsShownInAdvanceAndADeclinedItemIsOfferedAgain) {
  Offer();
  ASSERT_NE(Offered(), nullptr);
  EXPECT_EQ(Offered()->GetName(), "Mask_Cucumbers");
  EXPECT_EQ(ShownInAdvance(), Offered()->Sprite()->texture());
  EXPECT_TRUE(screen_.noThanks->gameObject()->activeSelf());
  EXPECT_FALSE(manager()._prizeScreen->activeSelf());
  EXPECT_EQ(chest().prize().get(), Offered()) << "the chest holds what is shown";
  // Only opening moves the index, so declining leaves the same item on offer.
  Decline();
  Offer();
  EXPECT_EQ(Offered()->GetName(), "Mask_Cucumbers");
}

TEST_F(SingleChestTest, WatchingOpensTheChestAndThePrizeScreenComesAfterExactlyTheOpening) {
  Offer();
  ASSERT_TRUE(screen_.chestButton->Click());  // the chest itself opens it too
  ASSERT_EQ(ads_->shown, std::vector<std::string>{OneChestManager::kPlacement});
  ads_->Watch();
  EXPECT_TRUE(chest().opened);
  EXPECT_FALSE(screen_.openButton->gameObject()->activeSelf());
  EXPECT_FALSE(screen_.noThanks->gameObject()->activeSelf());
  // Checked before any time passes: the index moves with the reward, not at the end of the
  // opening.
  EXPECT_EQ(engine::Prefs::GetInt(OneChestSettings::prizeNum, -1), 1) << "the next offer moves on";
  // The two steps bracket the opening: 0.05 s before its end nothing is announced, and 0.05 s
  // after it everything is.
  world_.StepSeconds(chest().GetDuration() - 0.05f);
  EXPECT_EQ(announced_, 0);
  EXPECT_FALSE(manager()._prizeScreen->activeSelf());
  world_.StepSeconds(0.1f);
  EXPECT_EQ(announced_, 1);
  EXPECT_TRUE(prizeShownWhenAnnounced_) << "the prize screen shows, then the chest announces itself";
  EXPECT_EQ(PlayerStatistics::Mask().name, "Mask_Cucumbers");
  EXPECT_TRUE(PlayerStatistics::CheckUnlocked("Mask_Cucumbers"));
  EXPECT_TRUE(reports_.Contains("video_ads_watch ad_type=rewarded placement=get_loot_from_chest result=watched"));

  // A second reward for the same offer does nothing.
  manager().OpenChest();
  world_.StepSeconds(chest().GetDuration() + 0.1f);
  EXPECT_EQ(announced_, 1);
  EXPECT_EQ(engine::Prefs::GetInt(OneChestSettings::prizeNum, -1), 1);
}

TEST_F(SingleChestTest, ADismissedOrMissingVideoLeavesTheChestShutAndTheOfferOpen) {
  Offer();
  // The provider now reports no video ready, so the click must not even ask for one.
  ads_->ready = false;
  screen_.openButton->Click();
  EXPECT_TRUE(ads_->shown.empty()) << "no video ready: nothing happens";
  ads_->ready = true;
  screen_.openButton->Click();
  ads_->Dismiss();
  EXPECT_FALSE(chest().opened);
  EXPECT_TRUE(reports_.Contains("result=canceled"));
  // A handler left behind would also run on the reward of a later video, one that belongs to
  // another request.
  EXPECT_TRUE(AdsEvents::GetReward.Empty()) << "both handlers end with the dismissal";
  screen_.openButton->Click();
  EXPECT_EQ(ads_->shown.size(), 2u) << "the offer stays open";
  ads_->Watch();
  EXPECT_TRUE(chest().opened);
}

TEST_F(SingleChestTest, AnOwnedItemGivesWayToTheDefaultPrizeAndTheOffersGoRound) {
  // Owned before the first offer, so the first entry of the list is replaced by the default from
  // the start.
  PlayerStatistics::AddUnlocked("Mask_Cucumbers", false);
  Offer();
  EXPECT_EQ(Offered(), reward_settings::OneChest()->_defaultPrize.get());
  screen_.openButton->Click();
  ads_->Watch();
  world_.StepSeconds(chest().GetDuration() + 0.1f);
  // The record began without money, so the 250 is the default prize alone, paid once.
  EXPECT_EQ(PlayerStatistics::Money(), 250);
  Decline();
  Offer();
  // The item's own name, not its asset name "Blanket_Stripes".
  EXPECT_EQ(Offered()->GetName(), "Stripes") << "the index moved on with the default prize";
  screen_.openButton->Click();
  ads_->Watch();
  // Closed without waiting for the opening to end. The reward has already moved the index from 1
  // back to 0, so the next offer is the first entry.
  Decline();
  Offer();
  EXPECT_EQ(Offered(), reward_settings::OneChest()->_defaultPrize.get()) << "round to the first, still owned";
  EXPECT_FALSE(chest().opened) << "a new offer shuts the chest";
}

}  // namespace
