#include "game/effects/settings_logic.h"

#include "engine/base/static_registry.h"

bool SettingsLogic::sound = true;
bool SettingsLogic::vibration = true;
const bool SettingsLogic::resetRegistered = engine::StaticRegistry::Register("SettingsLogic", [] {
  sound = true;
  vibration = true;
});
