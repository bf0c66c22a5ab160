#pragma once
// MoneyAnimator: the money counter, counting to the new balance after every change.
// Stand-in, written with the design's names for the barbershop until the money display of the
// interface exists (no coin pulse, no flying coins); reconcile with that component when it lands.
//
// Lifetime: SetMoney is subscribed to PlayerStatistics::MoneyUpdated while the counter is
// enabled; its count-up tween targets this component.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class MoneyAnimator : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::Text> _moneyText;
  float _changeSpeed = 1.0f;  // seconds the count takes

  // --- state
  int _curMoney = 0;  // where the count starts

  void SetMoney(int n, glm::vec3 position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Write(int value);
};
