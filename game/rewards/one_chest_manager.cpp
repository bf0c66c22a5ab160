/*
 * Offers a single chest that opens in return for a rewarded video. Enabling prepares the chest,
 * its prize and the buttons; a press asks for the video and, if it is shown, listens for the
 * outcome. A reward opens the chest and later announces it, while a dismissal only stops the
 * listening. The _once flag lets one reward through per enabling.
 */
#include "game/rewards/one_chest_manager.h"

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/rewards/chest.h"
#include "game/rewards/one_chest_settings.h"
#include "game/rewards/prize.h"
#include "game/rewards/reward_settings.h"
#include "game/services/ads_events.h"

engine::Event<> OneChestManager::ChestOpened;
const bool OneChestManager::resetRegistered =
    engine::StaticRegistry::Register("game.OneChestManager", [] { OneChestManager::ChestOpened.Clear(); });

namespace {
constexpr const char* kRewarded = "rewarded";
}

void OneChestManager::Start() {
  if (!_chestPrizeSettings) _chestPrizeSettings = reward_settings::OneChest();
}

void OneChestManager::OnEnable() {
  (void)resetRegistered;
  // The reset has to come before SetPrizeToChest below, because ResetChest drops the chest's
  // prize.
  if (_chest) _chest->ResetChest();
  _once = true;
  // Enabling can come before Start, so the settings are fetched here as well; Start then keeps
  // them.
  if (!_chestPrizeSettings) _chestPrizeSettings = reward_settings::OneChest();
  _topPrizeForRound = _chestPrizeSettings->GetPrize();
  if (_topPrize) _topPrize->sprite = _topPrizeForRound ? _topPrizeForRound->Sprite() : nullptr;
  if (_noThx) _noThx->gameObject()->SetActive(true);
  if (_chest) SetPrizeToChest(*_chest);
  if (_openButton) _openButton->onClick.Add(this, &OneChestManager::Open);
  if (_ChestButton) _ChestButton->onClick.Add(this, &OneChestManager::Open);
  if (_prizeScreen) _prizeScreen->SetActive(false);
}

void OneChestManager::OnDisable() {
  if (_ChestButton) _ChestButton->onClick.Clear();
  if (_openButton) _openButton->onClick.Remove(this, &OneChestManager::Open);
}

void OneChestManager::SetPrizeToChest(Chest& chest) { chest.SetPrize(_topPrizeForRound); }

void OneChestManager::Open() {
  // When no video is shown, nothing is subscribed and the buttons stay ready for another press.
  if (!AdsEvents::TryShowRewarded(kPlacement)) return;
  AdsEvents::GetReward.Add(this, &OneChestManager::OpenChest);
  AdsEvents::RewardDismissed.Add(this, &OneChestManager::Dissmised);
}

void OneChestManager::OpenChest() {
  if (!_once) return;
  if (_ChestButton) _ChestButton->onClick.Clear();
  if (_openButton) _openButton->gameObject()->SetActive(false);
  if (_noThx) _noThx->gameObject()->SetActive(false);
  if (_chest) {
    SetPrizeToChest(*_chest);
    _chest->Open();
  }
  // The prize was picked on enabling and is already in the chest, so moving the progression here
  // affects later rounds only.
  if (_chestPrizeSettings) _chestPrizeSettings->UpperPrize();
  _once = false;
  StartCoroutine(AnnounceWhenOpen());
  EndVideo();
  AdsEvents::ReportEvents::Instance().SendAdsWatch(kRewarded, kPlacement, "watched");
}

void OneChestManager::Dissmised() {
  EndVideo();
  AdsEvents::ReportEvents::Instance().SendAdsWatch(kRewarded, kPlacement, "canceled");
}

// Both outcomes end here, so that the result of a later video does not reach this chest through an
// old subscription.
void OneChestManager::EndVideo() {
  AdsEvents::GetReward.Remove(this, &OneChestManager::OpenChest);
  AdsEvents::RewardDismissed.Remove(this, &OneChestManager::Dissmised);
}

engine::Routine OneChestManager::AnnounceWhenOpen() {
  // Waits as long as the chest's own opening does, so the prize screen appears at about the moment
  // the prize is revealed; without a chest the wait is zero.
  co_await engine::WaitForSeconds{_chest ? _chest->GetDuration() : 0.0f};
  if (_prizeScreen) _prizeScreen->SetActive(true);
  if (_noThx) _noThx->gameObject()->SetActive(false);
  ChestOpened();
}
