// Furnishing the shop: the kind on offer follows the purchases, options are previewed in place,
// bought with money or a video, saved, and rebuilt when the barbershop is loaded again.
#include <gtest/gtest.h>

#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/meta/upgrade_button.h"
#include "game/services/ads_events.h"
#include "game/ui/tween_append_sequence.h"
#include "tests/game/meta/meta_fixture.h"

namespace {

using meta_test::MetaTest;

// Follows a furnishing from the offer through preview and purchase to its rebuilding, using the
// real upgrade window and builder. Tests open the barbershop, then the upgrade window, and press a
// card to preview its option or the card's Buy button to purchase it; StandingAt then tells which
// models are at the place. The purchase count in the preferences selects the kind on offer, and
// the saved record is what a later OpenBarbershop builds from. Tests that replace the ad provider
// do so before opening the scene.
class UpgradesTest : public MetaTest {
 protected:
  // Opens the upgrade window from the main window's build button.
  void OpenUpgrades() {
    ASSERT_TRUE(Press("UpgradeButton"));
    ASSERT_TRUE(Shown("UpgradeHolder"));
  }
  UpgradeButton& Card(int i) { return *Component<UpgradeButton>("UpgradeCard" + std::to_string(i)); }
  bool Buyable(int i) { return Component<engine::Button>("UpgradeCard" + std::to_string(i) + "Buy")->IsInteractable(); }
};

TEST_F(UpgradesTest, TheKindOnOfferIsThePurchaseCountInTheConfiguredOrderWhichRepeats) {
  OpenBarbershop();
  // Three kinds configured: after four purchases the second kind is offered (4 mod 3 = 1).
  UpgradeData three;
  for (UpgradeType type : {UpgradeType::mirror, UpgradeType::shelf, UpgradeType::green})
    three.upgradePairs.push_back({type, "", {}});
  builder()._upgradeData = three;
  struct Case {
    int purchases;
    UpgradeType offered;
  };
  // The count is taken modulo the three kinds and wraps upwards for negatives: 2 gives index 2,
  // green; 3 gives 0, mirror; -1 gives 2, green again. A plain C++ remainder would leave -1 as it
  // is and point before the list.
  for (const Case& c : {Case{0, UpgradeType::mirror}, Case{2, UpgradeType::green}, Case{3, UpgradeType::mirror},
                        Case{4, UpgradeType::shelf}, Case{-1, UpgradeType::green}}) {
    SCOPED_TRACE(c.purchases);
    engine::Prefs::SetInt(MetaBuilder::upgradeKey, c.purchases);
    // GetSetUp does two things checked here: it returns the configured pair, and it leaves the
    // builder's current kind and place pointing at that same kind.
    const auto* pair = builder().GetSetUp();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->upgradeType, c.offered);
    EXPECT_EQ(builder()._curType, c.offered);
    EXPECT_EQ(builder()._curBuildPlace.upgradePlace.get(), builder().PlaceOf(c.offered)) << "and its place";
  }
}

TEST_F(UpgradesTest, ABuiltOptionReplacesWhatStoodThereIsSavedAndIsRebuiltWithoutAnimation) {
  // 120 lies between the prices of the first two options, 100 and 150, so one opening shows both
  // an enabled and a disabled button. The purchase then leaves 20.
  OpenBarbershop(1, 120);
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_OldStool"});
  OpenUpgrades();
  ASSERT_TRUE(Buyable(0)) << "100 of 120";
  EXPECT_FALSE(Buyable(1)) << "150 of 120";
  ASSERT_TRUE(Press("UpgradeCard0Buy"));

  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_BarberChair_Classic"});
  EXPECT_EQ(PlayerStatistics::Money(), 20);
  EXPECT_EQ(engine::Prefs::GetInt(MetaBuilder::upgradeKey), 1);
  EXPECT_EQ(PlayerStatistics::GetData().upgradePairBarberChair.name, "Upgrade_BarberChair_Classic");
  EXPECT_TRUE(builder().PlaceOf(UpgradeType::barberChair)->_confetti->activeSelf()) << "the confetti plays";
  EXPECT_FALSE(Shown("UpgradeHolder")) << "the window goes";
  // The main window returns after a delay, not within the two frames that Press runs, hence the
  // wait.
  ASSERT_TRUE(StepUntil([] { return Shown("MainHolder"); }, 2.0f)) << "and the main window comes back";

  // The money is passed again because OpenBarbershop overwrites it, with 0 by default. What is
  // rebuilt comes from the saved record alone.
  OpenBarbershop(1, 20);
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_BarberChair_Classic"})
      << "rebuilt, the old stool gone";
  auto* rebuilt = engine::GameObject::Find("BarberChair_Classic");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_FALSE(rebuilt->GetComponent<TweenAppendSequence>()->playing()) << "without its animation";
  EXPECT_FALSE(builder().PlaceOf(UpgradeType::barberChair)->_confetti->activeSelf()) << "nor confetti";
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(UpgradesTest, ABoughtFinalFurnishingIsKeptUnderItsOwnKeyAndRebuiltLikeTheOthers) {
  // The count is an index from zero, so 6 offers the seventh kind without six purchases having to
  // be played first.
  engine::Prefs::SetInt(MetaBuilder::upgradeKey, 6);  // the seventh kind of the shipped order: final
  OpenBarbershop(1, 600);
  OpenUpgrades();
  ASSERT_TRUE(Press("UpgradeCard0Buy"));
  EXPECT_EQ(StandingAt(UpgradeType::final), std::vector<std::string>{"Upgrade_Rug_Round"});
  EXPECT_EQ(engine::Prefs::GetString(MetaBuilder::finalUpgradeKey), "Upgrade_Rug_Round");
  // The final kind has no slot in the player's record, so buying it must leave all of these empty;
  // its name is in the preference checked above.
  for (const auto& pair : PlayerStatistics::GetUpgrades()) EXPECT_FALSE(pair.Instance) << "the record's six slots";

  OpenBarbershop(1, 100);
  EXPECT_EQ(StandingAt(UpgradeType::final), std::vector<std::string>{"Upgrade_Rug_Round"}) << "paid for, so kept";
  // With seven kinds in the order, 13 mod 7 is 6 again. Setting it with the barbershop already
  // loaded is enough, because the offer is worked out when the upgrade window opens.
  engine::Prefs::SetInt(MetaBuilder::upgradeKey, 13);  // final again, a round later
  OpenUpgrades();
  EXPECT_TRUE(Component<ButtonStateHandler>("UpgradeCard0")->_soldOutText->activeSelf()) << "sold out";
}

TEST_F(UpgradesTest, AnOptionAlreadyBuiltShowsSoldOutAndTheOthersStayPurchasable) {
  // Saved before the scene loads, so the builder finds it there. The 1000 in money then rules out
  // price as the reason the second card cannot be bought.
  PlayerStatistics::UpdateUpgrade({{"Upgrade_BarberChair_Modern"}, UpgradeType::barberChair});
  OpenBarbershop(1, 1000);
  OpenUpgrades();
  EXPECT_TRUE(Buyable(0));
  EXPECT_FALSE(Buyable(1));
  EXPECT_TRUE(Component<ButtonStateHandler>("UpgradeCard1")->_soldOutText->activeSelf());
  EXPECT_FALSE(Component<ButtonStateHandler>("UpgradeCard0")->_soldOutText->activeSelf());
  EXPECT_TRUE(Buyable(2)) << "the video's button";
}

TEST_F(UpgradesTest, PreviewsShowOneOptionInPlaceAndLeavingOrBuyingEndsThem) {
  OpenBarbershop(1, 1000);
  OpenUpgrades();
  ASSERT_TRUE(Press("UpgradeCard0"));
  // A second preview has to remove the first one's model, while the old stool is merely
  // deactivated so that it can come back. StandingAt lists inactive models, which is why the stool
  // still appears in the result.
  ASSERT_TRUE(Press("UpgradeCard2"));
  EXPECT_EQ(StandingAt(UpgradeType::barberChair),
            (std::vector<std::string>{"Upgrade_OldStool", "Upgrade_BarberChair_Royal"}))
      << "the second preview only, beside the hidden stool";
  EXPECT_FALSE(Shown("Upgrade_OldStool")) << "the stool hidden";

  ASSERT_TRUE(Press("UpgradeExit"));
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_OldStool"});
  EXPECT_TRUE(Shown("Upgrade_OldStool")) << "leaving brings the stool back";
  EXPECT_TRUE(Shown("MainHolder"));

  OpenUpgrades();
  ASSERT_TRUE(Press("UpgradeCard1"));
  // The previewed option and the bought one differ on purpose: had the purchase kept the preview's
  // model, Modern would be standing here and not Classic.
  ASSERT_TRUE(Press("UpgradeCard0Buy"));
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_BarberChair_Classic"})
      << "buying replaces both the preview and the stool";
  EXPECT_EQ(builder()._showModel.get(), nullptr);
  EXPECT_EQ(builder()._placedModel.get(), nullptr);
}

TEST_F(UpgradesTest, AMoneyPurchaseWithoutTheMoneyBuildsNothing) {
  OpenBarbershop(1, 100);
  OpenUpgrades();
  PlayerStatistics::Money(99);  // after the button was set up
  // Buy is called directly because the button was enabled while there were exactly 100 to pay the
  // price of 100. One less afterwards shows that Buy checks the money itself and does not rely on
  // the button's state.
  Card(0).Buy();
  world.Step(2);
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_OldStool"});
  EXPECT_EQ(PlayerStatistics::Money(), 99);
  EXPECT_EQ(engine::Prefs::GetInt(MetaBuilder::upgradeKey), 0);
}

TEST_F(UpgradesTest, AVideoPurchaseBuildsOnTheRewardAndReportsNoWatch) {
  engine::LocalAdsSettings quick;  // a short video: the countdown is not what is tested
  quick.rewardedSeconds = 0.5f;
  quick.loadDelaySeconds = 0.1f;
  engine::Services::SetAds(engine::LocalAdsProvider::Create(quick));
  OpenBarbershop(1, 0);
  engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();  // the gameplay scene's, which loads the video
  world.Step();
  OpenUpgrades();
  ASSERT_TRUE(Buyable(2)) << "a video's button, whatever the money";
  // The video takes 0.1 seconds to load, and a press before that would find none ready and show
  // nothing.
  ASSERT_TRUE(StepUntil([] { return engine::Services::Ads().IsRewardedReady(); }));
  ASSERT_TRUE(Press("UpgradeCard2Buy"));
  EXPECT_EQ(analytics.Count("video_ads_available ad_type=rewarded placement=Buy_Building result=success"), 1);
  EXPECT_EQ(analytics.Count("video_ads_started ad_type=rewarded placement=Buy_Building"), 1);
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_OldStool"}) << "not before";
  ASSERT_TRUE(StepUntil([this] { return StandingAt(UpgradeType::barberChair)[0] != "Upgrade_OldStool"; }, 2.0f));
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_BarberChair_Royal"});
  EXPECT_EQ(PlayerStatistics::GetData().upgradePairBarberChair.name, "Upgrade_BarberChair_Royal");
  // Ten more frames, so that a watch reported late would still be counted.
  world.Step(10);
  EXPECT_EQ(analytics.Count("video_ads_watch"), 0) << "this placement never reports a watch";
}

TEST_F(UpgradesTest, AVideoClosedBeforeItsRewardOrNeverShownBuildsNothing) {
  auto ads = std::make_shared<meta_test::ScriptedAds>();
  engine::Services::SetAds(ads);
  OpenBarbershop(1, 0);
  OpenUpgrades();
  ASSERT_TRUE(Press("UpgradeCard2Buy"));
  ASSERT_EQ(ads->shown, std::vector<std::string>{"Buy_Building"});
  // Closing the video has to end the wait for its reward. If the purchase kept listening, the next
  // line's reward for the same placement would build the chair.
  ads->rewarded.hidden("Buy_Building");  // closed early: no reward
  ads->rewardReceived("Buy_Building");   // a later video's reward is not this purchase's
  world.Step(2);
  EXPECT_EQ(StandingAt(UpgradeType::barberChair), std::vector<std::string>{"Upgrade_OldStool"});

  ads->ready = false;
  // The button still takes the press with no video ready; the list of shown placements staying at
  // one proves that the provider was not asked.
  ASSERT_TRUE(Press("UpgradeCard2Buy"));
  EXPECT_EQ(ads->shown.size(), 1u) << "no video ready: nothing is shown";
  EXPECT_EQ(engine::Prefs::GetInt(MetaBuilder::upgradeKey), 0);
}

TEST_F(UpgradesTest, TheFirstVisitAfterTheMainWindowsHintShowsTheUpgradeHintForAMoment) {
  OpenBarbershop(1, 150);
  ASSERT_TRUE(Shown("MetaTutorial")) << "the first-purchase hint";
  ASSERT_TRUE(Press("HintBuildButton"));
  EXPECT_TRUE(Shown("UpgradeTutorial"));
  // The two checks bracket the 3.5 seconds. Press has already run two frames, about 0.03 seconds,
  // so the hint is some 3.43 seconds old at the first check and 3.63 at the second.
  world.StepSeconds(3.4f);
  EXPECT_TRUE(Shown("UpgradeTutorial"));
  world.StepSeconds(0.2f);
  EXPECT_FALSE(Shown("UpgradeTutorial")) << "3.5 seconds";
  ASSERT_TRUE(Press("UpgradeExit"));
  OpenUpgrades();
  EXPECT_FALSE(Shown("UpgradeTutorial")) << "later visits do not";
}

}  // namespace
