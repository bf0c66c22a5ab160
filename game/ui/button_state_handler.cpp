/*
 * Switches a purchase button between on, off and sold out. Start, SetPrice and each balance change
 * all go through OnMoneyChanged, which for a money button compares the balance with the price and
 * calls SetState.
 */
#include "game/ui/button_state_handler.h"

#include "game/config/player_statistics.h"

void ButtonStateHandler::SetState(bool enabled) {
  if (engine::GameObject* disabledLook = _disableState.get()) disabledLook->SetActive(!enabled);
  if (engine::Button* button = _button.get()) button->interactable = enabled;
  // Hides the sold-out text in both states, so SetSoldOut must show it after this call.
  if (engine::GameObject* soldOut = _soldOutText.get()) soldOut->SetActive(false);
}

void ButtonStateHandler::SetSoldOut() {
  soldOut_ = true;
  SetState(false);
  if (engine::GameObject* soldOut = _soldOutText.get()) soldOut->SetActive(true);
}

void ButtonStateHandler::OnMoneyChanged(int /*n*/, glm::vec3 /*pos*/) {
  if (soldOut_) return;
  // A balance equal to the price is enough: 100 money enables a price of 100.
  if (_type == BuyType::money) SetState(PlayerStatistics::Money() >= _price);
}

void ButtonStateHandler::SetPrice(int n) {
  _price = n;
  // Cleared first, because OnMoneyChanged returns early while it is set.
  soldOut_ = false;
  OnMoneyChanged(0, glm::vec3(0.0f));
}

void ButtonStateHandler::Start() {
  OnMoneyChanged(0, glm::vec3(0.0f));
  PlayerStatistics::MoneyUpdated.Add(this, &ButtonStateHandler::OnMoneyChanged);
  subscribed = true;
}

void ButtonStateHandler::OnDestroy() {
  if (subscribed) PlayerStatistics::MoneyUpdated.Remove(this, &ButtonStateHandler::OnMoneyChanged);
  subscribed = false;
}
