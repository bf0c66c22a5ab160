#pragma once
// SettingsLogic: the sound and vibration switches.
// Stand-in: only the two static switches and their store keys exist so far; the settings panel
// (buttons, toggles and their handlers) is still to be built.
// The switches are reset to on between tests (static registry).
#include <string>

#include "engine/core/behaviour.h"

class SettingsLogic : public engine::Behaviour {
 public:
  // --- switches, read by everything that makes a sound or a haptic
  static bool sound;      // default on
  static bool vibration;  // default on

  // --- store keys (warning: coupled to saved data; "vibation" is the stored spelling)
  static inline const std::string _sound = "sound";
  static inline const std::string _vibration = "vibation";
  static constexpr int kOn = 1;  // stored value of a switch that is on (the default); 0 is off

 private:
  static const bool resetRegistered;
};
