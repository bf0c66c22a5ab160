#pragma once
// ResultUI: the result window (type Result).
// Stand-in: a title and the continue button that closes the window (which plays the next level);
// the score bar, stars, pay-out and rewards are still to be built, so startResultAnim does
// nothing yet and the stake is only kept.
//
// Lifetime: the button listener is this window's own (added once when it wakes).
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/framework/ui_window.h"

class ResultUI : public QUELM::UI::UIWindow {
 public:
  // --- scene content
  engine::Ref<engine::Button> _continueButton;

  // --- level runner calls
  void startResultAnim() {}
  void SetMoneyAtStake(int money) { moneyAtStake = money; }
  // The rewarded offer of three more keys (the chest room asks for it); not built yet.
  void AddKeys() {}

  // --- lifecycle
  void Awake() override;

  int moneyAtStake = 0;

 private:
  void OnContinue() { Hide(); }
};
