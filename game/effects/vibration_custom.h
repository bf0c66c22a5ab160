#pragma once
// VibrationCustom: the game's one haptic entry. Vibrate plays one haptic of a kind through the
// haptics port while the vibration switch is on, and nothing otherwise (no plain vibration
// instead, no controller rumble).
#include <string>

class VibrationCustom {
 public:
  // Warning: kind names the haptics provider plays (engine/services/haptics.h).
  static inline const std::string Success = "Success";
  static inline const std::string LightImpact = "LightImpact";
  static inline const std::string MediumImpact = "MediumImpact";
  static inline const std::string SoftImpact = "SoftImpact";

  static void Vibrate(const std::string& kind);
};
