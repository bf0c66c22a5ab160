/*
 * Keeps track of the open tab, sells a random locked item of it, and pays out money for a rewarded
 * video. Awake wires the buttons and hands the screens their data; after that OpenedTab moves
 * _openScreen, which decides what a random purchase draws from. A purchase runs from OpenRandom
 * through the screen's roulette to OnRandomFinished. A video runs from MoreMoney to OnReward or
 * OnRewardDismissed.
 */
#include "game/meta/tab_group.h"

#include "engine/base/static_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/config/money_logic.h"
#include "game/effects/vibration_custom.h"
#include "game/meta/screen_accessories.h"
#include "game/services/ads_events.h"

using Reports = AdsEvents::ReportEvents;

engine::Event<Tabs> TabGroup::OpenedTab;
const bool TabGroup::resetRegistered = engine::StaticRegistry::Register("TabGroup", [] { OpenedTab.Clear(); });

void TabGroup::Awake() {
  (void)resetRegistered;
  if (!_tabs.empty()) _openScreen = _tabs.front();
  OpenedTab.Add(this, &TabGroup::ChangeTab);
  for (const auto& handler : _buyRandomButton)
    if (handler)
      if (engine::Button* button = handler->GetButton()) button->onClick.Add(this, &TabGroup::OpenRandom);
  for (const auto& button : _buttonsReward)
    if (button) button->onClick.Add(this, &TabGroup::MoreMoney);
  SetUp();
}

void TabGroup::OnDestroy() { OpenedTab.Remove(this, &TabGroup::ChangeTab); }

TabData* TabGroup::DataOf(Tabs tab) const {
  switch (tab) {
    case Tabs::masks:
      return _masks.get();
    case Tabs::blankets:
      return _blankets.get();
    case Tabs::accessories:
      return _accessories.get();
  }
  return nullptr;
}

void TabGroup::SetUp() {
  for (const auto& tab : _tabs) {
    if (!tab) continue;
    TabData* data = DataOf(tab->_tabName);
    IScreen* screen = tab->GetScreen();
    if (data && screen) screen->SetUpScreen(*data);
  }
}

ITab* TabGroup::FindTab(Tabs tab) const {
  for (const auto& t : _tabs)
    if (t && t->_tabName == tab) return t.get();
  return nullptr;
}

// Closes the old tab and records the new one, without opening it here. When no tab matches,
// _openScreen becomes null and OpenRandom does nothing until another change.
void TabGroup::ChangeTab(Tabs tab) {
  ITab* open = _openScreen.get();
  if (open && open->_tabName == tab) return;
  if (open) open->Close();
  _openScreen = FindTab(tab);
}

// Draws from a list of the locked items alone, so one draw is enough however few are left. Null
// entries are skipped.
std::shared_ptr<CutomizableItem> TabGroup::GetRandomUnlocked(const TabData& data) {
  std::vector<std::shared_ptr<CutomizableItem>> locked;
  for (const auto& item : data._customizableItems)
    if (item && !item->Accessorie._unlocked) locked.push_back(item);
  if (locked.empty()) return nullptr;
  return locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
}

void TabGroup::OpenRandom() {
  ITab* open = _openScreen.get();
  TabData* data = open ? DataOf(open->_tabName) : nullptr;
  // Only a ScreenAccessories can run the roulette; with another kind of screen the purchase ends
  // here, before money is touched.
  auto* screen = open ? dynamic_cast<ScreenAccessories*>(open->GetScreen()) : nullptr;
  if (!data || !screen) return;
  // Nothing left to unlock: the price is not taken.
  const auto item = GetRandomUnlocked(*data);
  if (!item) return;
  if (!MoneyLogic::SubstractMoney(_price)) return;
  // The blocker and the subscription are in place before ActiveRandom, so even a roulette that
  // ended at once would find its handler and lower the blocker.
  if (engine::GameObject* blocker = clickBlocker.get()) blocker->SetActive(true);
  if (ScreenAccessories* previous = rouletteScreen.get())
    previous->OnFinishRandomAnimation.Remove(this, &TabGroup::OnRandomFinished);
  // Remembered because the player's open tab is tracked apart from the roulette: OnRandomFinished
  // must unsubscribe from the screen that ran it, not from the one open by then.
  rouletteScreen = screen;
  screen->OnFinishRandomAnimation.Add(this, &TabGroup::OnRandomFinished);
  screen->ActiveRandom(*data, item, randomAnimationTime, timeBetweenItemsAtAnimation);
}

void TabGroup::OnRandomFinished() {
  if (ScreenAccessories* screen = rouletteScreen.get())
    screen->OnFinishRandomAnimation.Remove(this, &TabGroup::OnRandomFinished);
  rouletteScreen.reset();
  VibrationCustom::Vibrate(VibrationCustom::LightImpact);
  if (engine::GameObject* blocker = clickBlocker.get()) blocker->SetActive(false);
}

void TabGroup::MoreMoney() {
  if (!AdsEvents::IsRewardedReady()) return;
  AdsEvents::ShowRewarded(kPlacement);
  Reports::Instance().SendAdsAvaliable(Reports::AdsType::rewarded, kPlacement, Reports::Available::success);
  Reports::Instance().SendAdsStart(Reports::AdsType::rewarded, kPlacement);
  // Handlers left from an earlier request are dropped first, so asking twice does not leave two
  // rewards waiting.
  EndRewardSubscriptions();
  AdsEvents::GetReward.Add(this, &TabGroup::OnReward);
  AdsEvents::RewardDismissed.Add(this, &TabGroup::OnRewardDismissed);
}

void TabGroup::OnReward() {
  // Both handlers go before the payout, so a dismissal that follows the reward is not also
  // reported as canceled.
  EndRewardSubscriptions();
  // The money starts from the first reward button, whichever one was pressed, or from the world
  // origin when there is none.
  glm::vec3 from(0.0f);
  if (!_buttonsReward.empty() && _buttonsReward.front()) from = _buttonsReward.front()->transform()->position();
  MoneyLogic::AddForwardMoney(_reward, from);
  Reports::Instance().SendAdsWatch(Reports::AdsType::rewarded, kPlacement, "watched");
}

void TabGroup::OnRewardDismissed() {
  EndRewardSubscriptions();
  Reports::Instance().SendAdsWatch(Reports::AdsType::rewarded, kPlacement, "canceled");
}

void TabGroup::EndRewardSubscriptions() {
  AdsEvents::GetReward.Remove(this, &TabGroup::OnReward);
  AdsEvents::RewardDismissed.Remove(this, &TabGroup::OnRewardDismissed);
}
