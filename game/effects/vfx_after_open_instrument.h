#pragma once
// VFXAfterOpenInstrument: an effect object shown when the accessory being filled on the result
// screen is complete (ResultUI::OnInstrumentOpened), and hidden again whenever this component's
// object is enabled. It listens from its creation until it is destroyed.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class VFXAfterOpenInstrument : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> VFX;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnInstrumentOpened();
};
