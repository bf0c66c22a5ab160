#pragma once
// SettingsLogic: the sound and vibration switches and their small panel.
//   The switches (static, on by default) are read by everything that makes a sound or a haptic;
//   LoadSwitches reads them from the store: a stored 1 is on, anything else off, nothing stored on.
//   The game manager loads them at start, the panel again when it is made.
//   The panel: _Show opens it (_holder), _exit closes it. A toggle that is on means its feature is
//   off. Changing a toggle flips its switch (whatever the toggle's new value), sets the toggle to
//   match and stores the switch; turning vibration on is felt at once (a soft haptic).
//
// Lifetime: the panel's parts are weak references; its handlers are member functions, removed
// when it is destroyed. The switches are reset to on between tests (static registry).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

class SettingsLogic : public engine::Behaviour {
 public:
  // --- the panel (scene content)
  engine::Ref<engine::Button> _exit;
  engine::Ref<engine::Button> _Show;
  engine::Ref<engine::GameObject> _holder;
  engine::Ref<engine::Toggle> _Vibration;
  engine::Ref<engine::Toggle> _Sound;

  // --- switches, read by everything that makes a sound or a haptic
  static bool sound;      // default on
  static bool vibration;  // default on

  // --- store keys (warning: coupled to saved data; "vibation" is the stored spelling)
  static inline const std::string _sound = "sound";
  static inline const std::string _vibration = "vibation";
  static constexpr int kOn = 1;  // stored value of a switch that is on (the default); 0 is off
  static constexpr int kOff = 0;

  static void LoadSwitches();

  void Show();
  void Hide();
  void Vibrations(bool value);
  void Sounds(bool value);

  void Awake() override;
  void OnDestroy() override;

 private:
  static const bool resetRegistered;
};
