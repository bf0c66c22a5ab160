// ResultUI: the rules that make the rewards due, the hand-offs to the reward screens and the
// rewarded refills of keys in the chest room.
//
// Hand-offs. The lucky wheel (WheelController), the single chest (OneChestManager) and the chest
// room are built by their own work; until then each hand-off below says "not shown" and the
// window goes on as if that reward were not due. What each hand-off will do:
//   ShowLuckyWheel    show _wheelScreenHolder; the first time, wheelIsActive = true and store 1
//                     under "wheelIsActive" (the barbershop then offers the wheel); return true.
//   LuckyWheelShown   the wheel screen is up (WheelController::shown).
//   OfferSingleChest  show _OneChestRoot, _newItemRoot and _OneChestButtonOpen and listen to
//                     _OneChestOpen and _OneChestButtonOpen with OpenChest; return true (its
//                     continue button leads to CheckChestsApear).
//   OpenChestRoom     show _chestRoot, hide _Next, _ChestContinue and _moreKeys, and, while
//                     _gotKeys <= 5, run OfferMoreKeysWhenEmpty; return true.
#include "engine/base/log.h"
#include "engine/services/ads.h"
#include "engine/services/network.h"
#include "engine/services/services.h"
#include "game/config/player_statistics.h"
#include "game/services/ads_events.h"
#include "game/ui/result_ui.h"

namespace {

using Reports = AdsEvents::ReportEvents;

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

bool Reachable() { return engine::Network::reachability() != engine::NetworkReachability::NotReachable; }

}  // namespace

// ---------------------------------------------------------------- when rewards are due

bool ResultUI::WheelIsDue(int level) {
  return level >= kWheelApearLvl && (level - kWheelApearLvl) % kWheelRepeatIndex == 0;
}

bool ResultUI::OneChestIsDue(int level) { return level % kOneChestApearLvl == 0; }

bool ResultUI::ChestRoomIsDue() { return PlayerStatistics::Keys() == kChestRoomKeys; }

// ---------------------------------------------------------------- hand-offs (stand-ins: not shown)

bool ResultUI::ShowLuckyWheel() { return false; }

bool ResultUI::LuckyWheelShown() const { return false; }

bool ResultUI::OfferSingleChest() { return false; }

bool ResultUI::OpenChestRoom() { return false; }

// ---------------------------------------------------------------- the single chest and an unlocked item

void ResultUI::OpenChest() {
  if (engine::Button* open = _OneChestOpen.get()) open->onClick.Remove(this, &ResultUI::OpenChest);
  if (engine::Button* open = _OneChestButtonOpen.get()) open->onClick.Remove(this, &ResultUI::OpenChest);
  // The single chest's work subscribes ShowUnlockedWindow to its ChestOpened here.
}

void ResultUI::ShowUnlockedWindow() {
  if (_newItemRoot) _newItemRoot->SetActive(false);
  if (engine::Button* item = _GetItemButton.get()) item->onClick.Add(this, &ResultUI::CheckChestsApear);
}

// ---------------------------------------------------------------- more keys in the chest room

void ResultUI::AddKeys() {
  engine::AdsProvider& ads = engine::Services::Ads();
  if (!ads.IsRewardedReady()) return;
  ads.ShowRewarded(kKeysPlacement);
  const bool connection = Connection();
  Reports::Instance().SendAdsAvaliable(Reports::AdsType::rewarded, kKeysPlacement, Reports::Available::success,
                                       connection);
  Reports::Instance().SendAdsStart(Reports::AdsType::rewarded, kKeysPlacement, connection, "start");
  AdsEvents::GetReward.Add(this, &ResultUI::MoreKeys);
  AdsEvents::RewardDismissed.Add(this, &ResultUI::DissMissKeys);
}

void ResultUI::MoreKeys() {
  if (PlayerStatistics::Keys() == 0 && _gotKeys <= kMostKeyRefills) {
    for (int i = 0; i < kKeysPerRefill; ++i) PlayerStatistics::AddKey();
    _gotKeys += kKeysPerRefill;
    CheckChestsApear();
    Reports::Instance().SendAdsWatch(Reports::AdsType::rewarded, kKeysPlacement, Reachable(), "watched");
  }
  if (_gotKeys > kMostKeyRefills) Run(RefillsOver());
}

void ResultUI::DissMissKeys() {
  AdsEvents::GetReward.Remove(this, &ResultUI::MoreKeys);
  AdsEvents::RewardDismissed.Remove(this, &ResultUI::DissMissKeys);
  Reports::Instance().SendAdsWatch(Reports::AdsType::rewarded, kKeysPlacement, Reachable(), "canceled");
}

engine::Routine ResultUI::RefillsOver() {
  SetShown(_ChestContinue, false);
  SetShown(_moreKeys, false);
  co_await engine::WaitUntil{[] { return PlayerStatistics::Keys() == 0; }};
  SetShown(_Next, true);
}

engine::Routine ResultUI::OfferMoreKeysWhenEmpty() {
  co_await engine::WaitUntil{[] { return PlayerStatistics::Keys() == 0; }};
  SetShown(_moreKeys, true);
  if (engine::Button* more = _moreKeys.get()) more->onClick.Add(this, &ResultUI::AddKeys);
  SetShown(_ChestContinue, true);
  if (engine::Button* leave = _ChestContinue.get()) leave->onClick.Add(this, &ResultUI::Hide);
}
