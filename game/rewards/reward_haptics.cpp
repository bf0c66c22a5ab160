/*
 * Plays a haptic by kind, reading the vibration setting at each call.
 */
#include "game/rewards/reward_haptics.h"

#include "engine/services/haptics.h"
#include "game/effects/settings_logic.h"

namespace reward_haptics {

void Vibrate(const std::string& kind) {
  if (SettingsLogic::vibration) engine::Haptics::Play(kind);
}

}  // namespace reward_haptics
