#pragma once
// MetaHaptics: the haptics the barbershop plays on purchases and choices.
// Stand-in for the haptic entry of the sound and vibration settings (VibrationCustom.Vibrate),
// which is still to be built: it plays the kind through the haptics port while the vibration
// switch is on.
#include <string>

class MetaHaptics {
 public:
  // Warning: kind names the haptics provider plays (engine/services/haptics.h).
  static inline const std::string Success = "success";
  static inline const std::string LightImpact = "light";

  static void Vibrate(const std::string& kind);
};
