#pragma once
// ABTestingTriggers: the switches the remote A/B configuration sets. While it exists it listens
// for remote configuration (the progression analytics SDK); each time one is ready:
//   initited = true; s = the value "ABTest" (default "t0");
//   UseDelay = s starts with "t";
//   s's second character picks the brush: "1" icon 1.0 and brush 0.8, "2" icon 1.5 and brush 1.15,
//   anything else (or none) leaves both as they are.
// profile is set by ProgressAnalytics on the same event (the A/B variant is not "0").
// Without remote configuration the switches keep their initial values. They are reset between
// tests (static registry).
#include <string>

#include "engine/core/behaviour.h"

class ABTestingTriggers : public engine::Behaviour {
 public:
  // Warning: coupled to data (the remote configuration's key, its default and what it holds).
  static inline const std::string kAbTestKey = "ABTest";
  static inline const std::string kDefaultAbTest = "t0";
  static constexpr char kDelayOn = 't';

  // --- switches
  static bool profile;   // the player object takes its profile pose (PosPlayerOnProfile)
  static bool UseDelay;  // trimming waits for the delay indicator (IndicatorLogic)
  static bool initited;  // a remote configuration has been received
  struct BrushSizeData {
    static float brushSizeIcon;  // scale of the brush-size icon; 0: no change
    static float brushSize;      // the brush's painting size (ABBrushSize)
  };

  // Sets the switches from an "ABTest" value, as a received configuration does.
  static void Apply(const std::string& abTest);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRemoteConfigsUpdated();
  static const bool resetRegistered;
};
