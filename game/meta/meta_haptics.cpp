/*
 * With the vibration setting off, a request is dropped, not queued.
 */
#include "game/meta/meta_haptics.h"

#include "engine/services/haptics.h"
#include "game/effects/settings_logic.h"

void MetaHaptics::Vibrate(const std::string& kind) {
  if (SettingsLogic::vibration) engine::Haptics::Play(kind);
}
