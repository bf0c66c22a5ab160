// ResultUI: the rules that make the rewards due, the hand-offs to the reward screens and the
// rewarded refills of keys in the chest room.
//
// Hand-offs to the reward screens (built under this window by game/scenes/reward_screens.cpp,
// which sets the fields they use). A screen that was not built (its field is null) is not shown,
// and the window goes on as if that reward were not due:
//   ShowLuckyWheel    show _wheelScreenHolder; the first time, wheelIsActive = true and store 1
//                     under "wheelIsActive" (the barbershop then offers the wheel); return true.
//   LuckyWheelShown   the wheel screen is up (WheelController::shown).
//   OfferSingleChest  show _OneChestRoot, _newItemRoot and _OneChestButtonOpen and listen to
//                     _OneChestOpen and _OneChestButtonOpen with OpenChest; return true (its
//                     continue button leads to CheckChestsApear).
//   OpenChestRoom     show _chestRoot, hide _Next, _ChestContinue and _moreKeys, and, while
//                     _gotKeys <= 5, run OfferMoreKeysWhenEmpty; return true.
// The rules that make the wheel and the single chest due are the reward settings' statics.
#include "engine/base/log.h"
#include "engine/services/ads.h"
#include "engine/services/network.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/rewards/one_chest_manager.h"
#include "game/rewards/one_chest_settings.h"
#include "game/rewards/wheel_controller.h"
#include "game/rewards/wheel_of_fortune_settings.h"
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

bool ResultUI::WheelIsDue(int level) { return WheelOfFortuneSettings::IsShownAfter(level); }

bool ResultUI::OneChestIsDue(int level) { return OneChestSettings::IsOfferedAfter(level); }

bool ResultUI::ChestRoomIsDue() { return PlayerStatistics::Keys() == kChestRoomKeys; }

// ---------------------------------------------------------------- hand-offs

bool ResultUI::ShowLuckyWheel() {
  if (!_wheelScreenHolder) return false;
  _wheelScreenHolder->SetActive(true);
  if (!wheelIsActive) {
    wheelIsActive = true;
    engine::Prefs::SetInt(kWheelIsActiveKey, 1);
  }
  return true;
}

bool ResultUI::LuckyWheelShown() const { return WheelController::shown; }

bool ResultUI::OfferSingleChest() {
  if (!_OneChestRoot) return false;
  _OneChestRoot->SetActive(true);
  if (_newItemRoot) _newItemRoot->SetActive(true);
  SetShown(_OneChestButtonOpen, true);
  if (engine::Button* open = _OneChestOpen.get()) open->onClick.Add(this, &ResultUI::OpenChest);
  if (engine::Button* open = _OneChestButtonOpen.get()) open->onClick.Add(this, &ResultUI::OpenChest);
  return true;
}

bool ResultUI::OpenChestRoom() {
  if (!_chestRoot) return false;
  _chestRoot->SetActive(true);
  SetShown(_Next, false);
  SetShown(_ChestContinue, false);
  SetShown(_moreKeys, false);
  if (_gotKeys <= kMostKeyRefills) Run(OfferMoreKeysWhenEmpty());
  return true;
}

// ---------------------------------------------------------------- the single chest and an unlocked item

void ResultUI::OpenChest() {
  if (engine::Button* open = _OneChestOpen.get()) open->onClick.Remove(this, &ResultUI::OpenChest);
  if (engine::Button* open = _OneChestButtonOpen.get()) open->onClick.Remove(this, &ResultUI::OpenChest);
  OneChestManager::ChestOpened.Remove(this, &ResultUI::ShowUnlockedWindow);
  OneChestManager::ChestOpened.Add(this, &ResultUI::ShowUnlockedWindow);
}

void ResultUI::ShowUnlockedWindow() {
  OneChestManager::ChestOpened.Remove(this, &ResultUI::ShowUnlockedWindow);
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
  // Once per button, however often the room has been refilled and shown again.
  SetShown(_moreKeys, true);
  if (engine::Button* more = _moreKeys.get()) {
    more->onClick.Remove(this, &ResultUI::AddKeys);
    more->onClick.Add(this, &ResultUI::AddKeys);
  }
  SetShown(_ChestContinue, true);
  if (engine::Button* leave = _ChestContinue.get()) {
    leave->onClick.Remove(this, &ResultUI::Hide);
    leave->onClick.Add(this, &ResultUI::Hide);
  }
}
