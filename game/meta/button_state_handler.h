#pragma once
// ButtonStateHandler: a purchase button that keeps itself interactable only while the player can
// afford it (money buttons) and can show itself sold out.
// Stand-in, written with the design's names for the barbershop until the money display and
// purchase buttons of the interface exist; reconcile with that component when it lands.
//
// Sold out lasts until the button is given a new price (a new offer): the money changing, or the
// button starting after the offer was set, leaves it sold out.
//
// Lifetime: it subscribes OnMoneyChanged to PlayerStatistics::MoneyUpdated when it starts and
// removes it when destroyed (the event skips it anyway once it is freed).
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

class ButtonStateHandler : public engine::Behaviour {
 public:
  enum class BuyType { money = 0, rewarded = 1 };

  // --- scene content
  int _price = 0;
  engine::Ref<engine::GameObject> _disableState;  // shown while disabled; optional
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::GameObject> _soldOutText;  // optional
  BuyType _type = BuyType::money;

  engine::Button* GetButton() const { return _button.get(); }
  int GetPrice() const { return _price; }
  void SetPrice(int n);
  void SetState(bool enabled);
  void SetSoldOut();
  void OnMoneyChanged(int amount, glm::vec3 position);

  bool soldOut() const { return soldOut_; }

  void Start() override;
  void OnDestroy() override;

 private:
  bool soldOut_ = false;
};
