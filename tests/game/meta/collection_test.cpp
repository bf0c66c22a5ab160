// The collection window: slots unlocked from the player's list with their dots, choosing items,
// switching tabs, the random purchase with its roulette and money for a video.
#include <gtest/gtest.h>

#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/meta/customizable_item.h"
#include "game/meta/i_collection_holder.h"
#include "game/services/ads_events.h"
#include "tests/game/level/gameplay_fixture.h"
#include "tests/game/meta/meta_fixture.h"

namespace {

using meta_test::MetaTest;

class CollectionTest : public MetaTest {
 protected:
  // A failed ASSERT here leaves only this helper, not the test that called it, so the checks after
  // the call still run.
  void OpenCollection(int money = 0) {
    OpenBarbershop(1, money);
    ASSERT_TRUE(Press("CollectionButton"));
    ASSERT_TRUE(Shown("CollectionHolder"));
  }
  static ICollectionHolder& Slot(Tabs tab, int i) { return *screen(tab).Holders.at(i); }
  static bool Outlined(Tabs tab, int i) { return Slot(tab, i)._outline->activeSelf(); }
  static bool Dotted(Tabs tab, int i) { return Slot(tab, i)._notificationDot->activeSelf(); }
  static bool Unlocked(Tabs tab, int i) { return !Slot(tab, i).IsLocked(); }
  // The two steps run whether or not the click was taken, so a refused click is given the same
  // time to show an effect. The result tells whether the button accepted it.
  bool PressSlot(Tabs tab, int i) {
    const bool clicked = Slot(tab, i)._itemButton->Click();
    world.Step(2);
    return clicked;
  }
  static bool BlockerUp() { return tabs().clickBlocker->activeSelf(); }
  // The saved list as one string: names in the order they were added, each followed by a space. It
  // shares its name with the slot check above and differs by taking no arguments.
  static std::string Unlocked() { return PlayerStatistics::GetData()._unlockedAccessories->Opened; }
};

TEST_F(CollectionTest, AnItemSavedWithItsDotShowsItAndChoosingItHidesTheDotAndSavesTheNameWithout) {
  PlayerStatistics::AddUnlocked("Mask_Hero", true);
  PlayerStatistics::AddUnlocked("Mask_Clown", false);
  OpenCollection();
  EXPECT_TRUE(Unlocked(Tabs::masks, 2));
  EXPECT_TRUE(Dotted(Tabs::masks, 2)) << "new to the player";
  EXPECT_TRUE(Unlocked(Tabs::masks, 4));
  EXPECT_FALSE(Dotted(Tabs::masks, 4));
  EXPECT_FALSE(Unlocked(Tabs::masks, 0));
  // Six mask slots less the two unlocked above leave four locked.
  EXPECT_EQ(screen(Tabs::masks)._lockHolders.size(), 4u);
  EXPECT_EQ(Slot(Tabs::masks, 2)._itemImageHolder->sprite->name, "Meta/Icons/Masks/Hero") << "its icon";

  ASSERT_TRUE(PressSlot(Tabs::masks, 2));
  EXPECT_FALSE(Dotted(Tabs::masks, 2));
  // Choosing the item rewrites its entry in place: Mask_Hero stays ahead of Mask_Clown, and only
  // its dot is dropped.
  EXPECT_EQ(Unlocked(), "Mask_Hero Mask_Clown ");
  EXPECT_EQ(PlayerStatistics::Mask().name, "Mask_Hero");
  EXPECT_TRUE(Outlined(Tabs::masks, 2));

  ASSERT_TRUE(PressSlot(Tabs::masks, 4));
  EXPECT_TRUE(Outlined(Tabs::masks, 4));
  EXPECT_FALSE(Outlined(Tabs::masks, 2)) << "one outline per screen";
  EXPECT_EQ(PlayerStatistics::Mask().name, "Mask_Clown");
  EXPECT_FALSE(PressSlot(Tabs::masks, 0)) << "a locked slot's button does nothing";
  EXPECT_EQ(PlayerStatistics::Mask().name, "Mask_Clown");
}

TEST_F(CollectionTest, WhatTheCustomerAlreadyHasIsOutlinedWhenTheWindowIsSetUp) {
  PlayerStatistics::AddUnlocked("Tartan", false);
  PlayerStatistics::AddUnlocked("Dots", false);
  // The blanket and the accessory are put on before the window opens, because the outlines are
  // expected from its set-up, with no slot pressed.
  PlayerStatistics::SetTextureBlanket("Meta/Blankets/Tartan");  // slot 2
  // Saved with a dot on purpose: the dot missing below must then come from the item being worn,
  // not from how it was saved.
  PlayerStatistics::AddUnlocked("Accessory_Crown", true);
  PlayerStatistics::SetCurAccessory({"Accessory_Crown"});
  OpenCollection();
  EXPECT_TRUE(Outlined(Tabs::blankets, 2));
  EXPECT_FALSE(Outlined(Tabs::blankets, 1));
  EXPECT_TRUE(Outlined(Tabs::accessories, 4));
  EXPECT_FALSE(Dotted(Tabs::accessories, 4)) << "worn, so not new";
}

TEST_F(CollectionTest, TabsOpenTheirScreenAndTheOpenTabStaysOpen) {
  OpenCollection();
  EXPECT_TRUE(screen(Tabs::masks).gameObject()->activeSelf());
  EXPECT_FALSE(screen(Tabs::blankets).gameObject()->activeSelf());
  // Pressing a tab must not work as a toggle, or this second press would close the masks.
  ASSERT_TRUE(Press("Tab_masks"));
  EXPECT_TRUE(screen(Tabs::masks).gameObject()->activeSelf()) << "opening the open tab keeps it open";
  EXPECT_FALSE(Shown("Tab_masksClosed"));

  ASSERT_TRUE(Press("Tab_blankets"));
  EXPECT_TRUE(screen(Tabs::blankets).gameObject()->activeSelf());
  EXPECT_FALSE(screen(Tabs::masks).gameObject()->activeSelf());
  EXPECT_TRUE(Shown("Tab_masksClosed"));
  EXPECT_FALSE(Shown("Tab_blanketsClosed"));
  EXPECT_EQ(tabs()._openScreen->_tabName, Tabs::blankets);
}

TEST_F(CollectionTest, TheLastLockedItemIsBoughtAfterTheWholeRouletteWithTheClicksBlocked) {
  // Five of the six masks are unlocked, which leaves slot 4, Mask_Clown, as the only possible
  // prize. The random choice is then certain and the test can name the slot.
  for (const char* name : {"Mask_Cucumbers", "Mask_Clay", "Mask_Hero", "Mask_Sleep", "Mask_Moustache"})
    PlayerStatistics::AddUnlocked(name, false);
  OpenCollection(60);
  ASSERT_TRUE(Press("RandomButton"));
  // The price of 50 is taken at the press, 60 - 50 = 10, while the prize is still locked until the
  // roulette ends.
  EXPECT_EQ(PlayerStatistics::Money(), 10);
  EXPECT_TRUE(BlockerUp());
  world.StepSeconds(1.9f);
  EXPECT_TRUE(BlockerUp()) << "the roulette runs its full time, over the one locked slot";
  EXPECT_FALSE(Unlocked(Tabs::masks, 4));
  // The blocker is still up after 1.9 seconds and gets at most one more second to fall. The slot's
  // state is read only after that, since the unlock comes with the end of the roulette.
  ASSERT_TRUE(StepUntil([] { return !BlockerUp(); }, 1.0f));
  EXPECT_TRUE(Unlocked(Tabs::masks, 4));
  EXPECT_FALSE(Dotted(Tabs::masks, 4));
  EXPECT_NE(Unlocked().find("Mask_Clown "), std::string::npos) << "saved without a dot";
  EXPECT_TRUE(screen(Tabs::masks)._lockHolders.empty());
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(CollectionTest, WithEverythingUnlockedARandomPurchaseTakesNoMoney) {
  for (const char* name : {"Mask_Cucumbers", "Mask_Clay", "Mask_Hero", "Mask_Sleep", "Mask_Clown", "Mask_Moustache"})
    PlayerStatistics::AddUnlocked(name, false);
  // The money is well above the price, so an unchanged sum can only mean that there was nothing
  // left to buy. The button still takes the press here; the purchase is turned down behind it.
  OpenCollection(500);
  ASSERT_TRUE(Press("RandomButton"));
  EXPECT_EQ(PlayerStatistics::Money(), 500) << "nothing to unlock: no price taken";
  EXPECT_FALSE(BlockerUp());
}

TEST_F(CollectionTest, WithoutThePriceARandomPurchaseStartsNoRoulette) {
  // One coin below the price of 50, the closest sum that must be refused.
  OpenCollection(49);
  EXPECT_FALSE(Press("RandomButton")) << "the button takes no input";
  // The direct call goes round the disabled button, so OpenRandom has to check the money itself.
  tabs().OpenRandom();  // and called anyway
  world.Step(2);
  EXPECT_EQ(PlayerStatistics::Money(), 49);
  EXPECT_FALSE(BlockerUp());
  EXPECT_EQ(screen(Tabs::masks)._lockHolders.size(), 6u);
}

TEST_F(CollectionTest, ARouletteThatCannotLandEndsWithAnErrorAndBringsTheBlockerDown) {
  OpenCollection(100);
  // The item bears a listed name but is built here, apart from the tab's own list. The error
  // expected below shows that sharing a name is not enough for the roulette to find its slot.
  auto stranger = CutomizableItem::From({CollectionItemData::Kind::mask, {{"Mask_Clay"}, ""}, "", ""});
  tabs().clickBlocker->SetActive(true);
  // ActiveRandom is called without OpenRandom, so the test raises the blocker and lowers it
  // itself. The blocker coming down therefore means that OnFinishRandomAnimation was raised even
  // though the roulette failed. The handler is added before the start so that it cannot miss the
  // event.
  screen(Tabs::masks).OnFinishRandomAnimation.Add(engine::EventKey{this, "down"}, [] {
    tabs().clickBlocker->SetActive(false);
  });
  screen(Tabs::masks).ActiveRandom(*tabs()._masks, stranger, 0.1f, 0.05f);
  ASSERT_TRUE(StepUntil([] { return !BlockerUp(); }, 1.0f));
  ASSERT_EQ(world.Errors().size(), 1u);
  EXPECT_NE(world.Errors()[0].find("index out of range Holders"), std::string::npos);
}

TEST_F(CollectionTest, TheMoneyVideoPaysOnceAndReportsOnlyTheWatch) {
  engine::LocalAdsSettings quick;  // a short video: the countdown is not what is tested
  quick.rewardedSeconds = 0.5f;
  quick.loadDelaySeconds = 0.1f;
  // The quick provider is put in place before AdsEvents is created, so that the video is loaded
  // from it and not from the one set earlier.
  engine::Services::SetAds(engine::LocalAdsProvider::Create(quick));
  OpenCollection(0);
  engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();  // the gameplay scene's, which loads the video
  world.Step();
  // The button is pressed only once the video is loaded; before that there would be nothing to
  // show.
  ASSERT_TRUE(StepUntil([] { return engine::Services::Ads().IsRewardedReady(); }));
  ASSERT_TRUE(Press("MoneyVideoButton"));
  ASSERT_TRUE(StepUntil([] { return PlayerStatistics::Money() > 0; }, 2.0f));
  // Thirty more steps after the payment leave time for a second payment or a late cancel report to
  // turn up, which the exact sum and the counts below would catch.
  world.Step(30);
  EXPECT_EQ(PlayerStatistics::Money(), 1500);
  EXPECT_EQ(analytics.Count("video_ads_watch ad_type=rewarded placement=get_money_in_shop result=watched"), 1);
  EXPECT_EQ(analytics.Count("canceled"), 0);
}

// With the level underneath: a chosen item is on the customer at once.
class CollectionOverTheLevelTest : public level_test::GameplayTest {};

TEST_F(CollectionOverTheLevelTest, AChosenItemDressesTheCustomerAtOnce) {
  PlayerStatistics::AddUnlocked("Mask_Clown", false);
  PlayerStatistics::AddUnlocked("Royal", true);
  StartAt(1);
  ASSERT_TRUE(StepUntil([] { return WindowManager::windowManager.get() != nullptr; }));
  // The Ref turns false once its object is destroyed, which a plain pointer could not tell. It is
  // taken before the press so that the old customer can be told from the rebuilt one.
  engine::Ref<Character> before(customer());
  WindowManager::windowManager->Show(Windows::Collection, false);
  world.Step(2);
  // The tab hands out its screen by a more general type, and the cast reaches the slots in
  // Holders.
  auto& masks =
      *dynamic_cast<ScreenAccessories*>(engine::FindObjectOfType<TabGroup>()->FindTab(Tabs::masks)->GetScreen());
  ASSERT_TRUE(Press(masks.Holders.at(4)->_itemButton));
  EXPECT_FALSE(before) << "the customer was rebuilt";
  ASSERT_NE(customer(), nullptr);
  // The customer is fetched again here, since the one held before the press no longer exists. Slot
  // 4 is Mask_Clown, so that is the name to look for under the new mask root.
  EXPECT_NE(customer()->_maskRoot->Find("Mask_Clown"), nullptr) << "wearing the mask";
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
