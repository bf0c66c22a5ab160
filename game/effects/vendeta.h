#pragma once
// Vendeta: when its object is destroyed, the linked object (_traitor) is destroyed too.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class Vendeta : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _traitor;

  void OnDestroy() override;
};
