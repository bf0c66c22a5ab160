/*
 * Offers one upgrade for money or for a video and has MetaBuilder build it. SetUp stores the
 * upgrade that the preview and both purchase paths use, and brings the button's price and state up
 * to date. The money path pays and builds at once, while the video path builds only when the
 * reward event arrives.
 */
#include "game/meta/upgrade_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/config/money_logic.h"
#include "game/effects/vibration_custom.h"
#include "game/meta/meta_builder.h"
#include "game/services/ads_events.h"

using Reports = AdsEvents::ReportEvents;

void UpgradeButton::Awake() {
  if (engine::Button* buy = _upgrade.get()) {
    // The purchase path is chosen once, here; changing _type later does not rewire the click.
    if (_type == BuyType::rewarded)
      buy->onClick.Add(this, &UpgradeButton::BuyForRW);
    else
      buy->onClick.Add(this, &UpgradeButton::Buy);
  }
  if (engine::Button* preview = _show.get()) preview->onClick.Add(this, &UpgradeButton::Show);
  _buttonStateHandler = GetComponent<ButtonStateHandler>();
  // The handler's own price stands until SetUp brings the upgrade's.
  if (ButtonStateHandler* handler = _buttonStateHandler.get()) _price = handler->GetPrice();
  ShowPrice();
}

void UpgradeButton::ShowPrice() {
  if (engine::Text* value = _value.get()) value->text = std::to_string(_price);
}

void UpgradeButton::SetUp(const IUpgrade::Upgrade& upgrade) {
  if (engine::Image* icon = _icon.get()) icon->sprite = upgrade.Image();
  _upgradeInstance = upgrade;
  ButtonStateHandler* handler = _buttonStateHandler.get();
  if (_type == BuyType::money && handler) {
    handler->SetPrice(upgrade.price);
    // _price is both what the label shows and what Buy charges, so it is refreshed from the
    // handler before the label is written.
    _price = handler->GetPrice();
    ShowPrice();
  } else if (handler) {
    // The money never enables a video's button: a new offer does (the last one may have sold out).
    handler->SetPrice(handler->GetPrice());
    handler->SetState(true);
  }
  // This check comes last because the price and state set above could otherwise undo the sold-out
  // look of an option already built.
  const auto built = MetaBuilder::BuiltTemplates();
  if (handler && std::find(built.begin(), built.end(), upgrade.UpgradeTemplate) != built.end()) handler->SetSoldOut();
}

void UpgradeButton::Show() {
  if (MetaBuilder* builder = MetaBuilder::_metaBuilder.get()) builder->Show(_upgradeInstance.UpgradeTemplate);
}

void UpgradeButton::Buy() {
  // The button is interactable only while the player can pay; should the balance have changed
  // since, nothing is built for free.
  if (!MoneyLogic::SubstractMoney(_price)) return;
  VibrationCustom::Vibrate(VibrationCustom::Success);
  if (MetaBuilder* builder = MetaBuilder::_metaBuilder.get()) builder->Build(_upgradeInstance.UpgradeTemplate);
}

void UpgradeButton::BuyForRW() {
  if (!AdsEvents::IsRewardedReady()) return;
  AdsEvents::ShowRewarded(kPlacement);
  Reports::Instance().SendAdsAvaliable(Reports::AdsType::rewarded, kPlacement, Reports::Available::success);
  Reports::Instance().SendAdsStart(Reports::AdsType::rewarded, kPlacement);
  // Clears handlers left from an earlier tap, so one reward does not build twice.
  EndRewardSubscriptions();
  AdsEvents::GetReward.Add(this, &UpgradeButton::OnReward);
  AdsEvents::RewardDismissed.Add(this, &UpgradeButton::OnRewardDismissed);
}

// Builds the upgrade held at this moment; no copy is taken when the video starts.
void UpgradeButton::OnReward() {
  EndRewardSubscriptions();
  VibrationCustom::Vibrate(VibrationCustom::Success);
  if (MetaBuilder* builder = MetaBuilder::_metaBuilder.get()) builder->Build(_upgradeInstance.UpgradeTemplate);
}

void UpgradeButton::OnRewardDismissed() { EndRewardSubscriptions(); }

void UpgradeButton::EndRewardSubscriptions() {
  AdsEvents::GetReward.Remove(this, &UpgradeButton::OnReward);
  AdsEvents::RewardDismissed.Remove(this, &UpgradeButton::OnRewardDismissed);
}
