#pragma once
// InterfaceSoundOnEnable: plays one interface sound each time its object is enabled, `delay`
// seconds later (scaled time), so a sound can land with an animation that starts on enable (a
// result star popping in). Disabling the object first cancels the wait.
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/effects/interface_sounds.h"

class InterfaceSoundOnEnable : public engine::Behaviour {
 public:
  InterfaceSounds::Sound sound = InterfaceSounds::Sound::button;
  float delay = 0.0f;  // seconds

  void OnEnable() override;

 private:
  engine::Routine PlayAfterDelay();
};
