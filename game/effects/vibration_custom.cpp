/*
 * Lets haptics through only while the vibration switch, read on each call, is on.
 */
#include "game/effects/vibration_custom.h"

#include "engine/services/haptics.h"
#include "game/effects/settings_logic.h"

void VibrationCustom::Vibrate(const std::string& kind) {
  if (SettingsLogic::vibration) engine::Haptics::Play(kind);
}
