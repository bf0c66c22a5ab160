#pragma once
// The haptics of the reward screens, played only while vibration is on (SettingsLogic).
// Stand-in for VibrationCustom.Vibrate, which the feedback module will provide.
#include <string>

namespace reward_haptics {

inline const std::string kSuccess = "Success";            // a chest opens
inline const std::string kMediumImpact = "MediumImpact";  // the wheel spins

void Vibrate(const std::string& kind);

}  // namespace reward_haptics
