/*
 * Holds the sound and vibration switches as static flags and ties them to a settings window. Awake
 * loads the saved values, shows them on the toggles and binds the handlers; a handler flips its
 * flag, redraws its toggle and saves. The toggles are inverted: one that is on means its switch is
 * off.
 */
#include "game/effects/settings_logic.h"

#include "engine/base/static_registry.h"
#include "engine/store/store.h"
#include "game/effects/vibration_custom.h"

bool SettingsLogic::sound = true;
bool SettingsLogic::vibration = true;
const bool SettingsLogic::resetRegistered = engine::StaticRegistry::Register("SettingsLogic", [] {
  sound = true;
  vibration = true;
});

void SettingsLogic::LoadSwitches() {
  // A missing entry counts as on; a stored value other than kOn reads as off.
  sound = engine::Prefs::GetInt(_sound, kOn) == kOn;
  vibration = engine::Prefs::GetInt(_vibration, kOn) == kOn;
}

void SettingsLogic::Awake() {
  LoadSwitches();
  if (engine::Toggle* toggle = _Sound.get()) toggle->SetIsOnWithoutNotify(!sound);
  if (engine::Toggle* toggle = _Vibration.get()) toggle->SetIsOnWithoutNotify(!vibration);
  // Bound only now, so that setting the toggles above changes nothing.
  if (engine::Toggle* toggle = _Vibration.get()) toggle->onValueChanged.Add(this, &SettingsLogic::Vibrations);
  if (engine::Toggle* toggle = _Sound.get()) toggle->onValueChanged.Add(this, &SettingsLogic::Sounds);
  if (engine::Button* button = _exit.get()) button->onClick.Add(this, &SettingsLogic::Hide);
  if (engine::Button* button = _Show.get()) button->onClick.Add(this, &SettingsLogic::Show);
}

// Undoes the bindings made in Awake, so that no event keeps a handler of a destroyed object.
void SettingsLogic::OnDestroy() {
  if (engine::Toggle* toggle = _Vibration.get()) toggle->onValueChanged.Remove(this, &SettingsLogic::Vibrations);
  if (engine::Toggle* toggle = _Sound.get()) toggle->onValueChanged.Remove(this, &SettingsLogic::Sounds);
  if (engine::Button* button = _exit.get()) button->onClick.Remove(this, &SettingsLogic::Hide);
  if (engine::Button* button = _Show.get()) button->onClick.Remove(this, &SettingsLogic::Show);
}

void SettingsLogic::Show() {
  if (engine::GameObject* holder = _holder.get()) holder->SetActive(true);
}

void SettingsLogic::Hide() {
  if (engine::GameObject* holder = _holder.get()) holder->SetActive(false);
}

void SettingsLogic::Vibrations(bool /*value*/) {
  // The flag is flipped and the event's value ignored, so the flag leads and the toggle follows.
  // Redrawing with notification would call this handler again and flip the flag back.
  vibration = !vibration;
  if (engine::Toggle* toggle = _Vibration.get()) toggle->SetIsOnWithoutNotify(!vibration);
  // Unsaved, the switch still holds for this run; the store says why it could not keep it.
  (void)engine::Prefs::SetInt(_vibration, vibration ? kOn : kOff);
  VibrationCustom::Vibrate(VibrationCustom::SoftImpact);
}

void SettingsLogic::Sounds(bool /*value*/) {
  sound = !sound;
  if (engine::Toggle* toggle = _Sound.get()) toggle->SetIsOnWithoutNotify(!sound);
  (void)engine::Prefs::SetInt(_sound, sound ? kOn : kOff);
}
