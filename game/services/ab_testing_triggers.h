#pragma once
// ABTestingTriggers: the switches the remote A/B configuration sets.
// Stand-in: only the profile switch, at its initial value (on); the remote configuration that
// changes it is still to be built. Reset between tests (static registry).
#include "engine/core/behaviour.h"

class ABTestingTriggers : public engine::Behaviour {
 public:
  // The player object takes its profile pose (PosPlayerOnProfile).
  static bool profile;

 private:
  static const bool resetRegistered;
};
