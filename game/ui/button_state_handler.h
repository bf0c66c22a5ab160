#pragma once
// ButtonStateHandler: a purchase button that enables itself only while the player can afford it
// (BuyType::money), shows its disabled look meanwhile, and can be marked sold out. A button paid by
// a rewarded ad (BuyType::rewarded) is left alone by the money logic.
//
// Sold out lasts until the button is given a new price (a new offer): the money changing, or the
// button starting after it was marked, leaves it sold out (in the design the button's own start-up
// put it back on sale the first time its window opened).
//
// Lifetime: subscribed to PlayerStatistics::MoneyUpdated from its start until it is destroyed;
// the button and its parts are weak references (the parts are optional).
#include <glm/glm.hpp>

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

  // --- calls
  engine::Button* GetButton() const { return _button.get(); }
  int GetPrice() const { return _price; }
  void SetPrice(int n);
  void SetState(bool enabled);
  void SetSoldOut();
  // Handler of PlayerStatistics::MoneyUpdated: a money button follows the balance.
  void OnMoneyChanged(int n, glm::vec3 pos);
  bool soldOut() const { return soldOut_; }

  // --- lifecycle
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed = false;
  bool soldOut_ = false;
};
