#pragma once
// ABTestingTriggers: the switches the remote A/B configuration sets.
// Stand-in: only the profile and delay switches, at their initial values (on); the remote
// configuration that changes them is still to be built. Reset between tests (static registry).
#include "engine/core/behaviour.h"

class ABTestingTriggers : public engine::Behaviour {
 public:
  // The player object takes its profile pose (PosPlayerOnProfile).
  static bool profile;
  // Cutting on ordinary levels waits for the ring indicator's countdown (IndicatorLogic).
  static bool UseDelay;

 private:
  static const bool resetRegistered;
};
