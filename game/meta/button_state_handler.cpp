/*
 * Switches a button between affordable, too expensive and sold out; money events and SetPrice both
 * go through OnMoneyChanged, which leaves rewarded and sold-out buttons untouched.
 */
#include "game/meta/button_state_handler.h"

#include "game/config/player_statistics.h"

void ButtonStateHandler::Start() {
  // Sets the state before the first money event arrives.
  OnMoneyChanged(0, glm::vec3(0.0f));
  PlayerStatistics::MoneyUpdated.Add(this, &ButtonStateHandler::OnMoneyChanged);
}

void ButtonStateHandler::OnDestroy() {
  PlayerStatistics::MoneyUpdated.Remove(this, &ButtonStateHandler::OnMoneyChanged);
}

void ButtonStateHandler::SetState(bool enabled) {
  if (engine::GameObject* disabled = _disableState.get()) disabled->SetActive(!enabled);
  if (engine::Button* button = _button.get()) button->interactable = enabled;
  if (engine::GameObject* soldOut = _soldOutText.get()) soldOut->SetActive(false);
}

void ButtonStateHandler::SetSoldOut() {
  soldOut_ = true;
  SetState(false);
  // SetState hides the sold-out text, so it is shown only afterwards.
  if (engine::GameObject* soldOut = _soldOutText.get()) soldOut->SetActive(true);
}

void ButtonStateHandler::OnMoneyChanged(int /*amount*/, glm::vec3 /*position*/) {
  if (_type != BuyType::money || soldOut_) return;
  SetState(PlayerStatistics::Money() >= _price);
}

void ButtonStateHandler::SetPrice(int n) {
  _price = n;
  // Cleared first, or OnMoneyChanged would return early.
  soldOut_ = false;
  OnMoneyChanged(0, glm::vec3(0.0f));
}
