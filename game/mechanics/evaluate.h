#pragma once
// Evaluate: the module that measures the customer's hair against the ordered look.
// Stand-in: only the count of pixels cut so far exists; set-up, the cut fraction and the final
// score are still to be built.
#include "game/framework/base_module.h"

class Evaluate : public QUELM::BaseControllers::BaseModule {
 public:
  Evaluate() : BaseModule("Evaluate") {}

  // Pixels cut so far in the current count; cleared when a customer is dressed. Reset to 0
  // between tests (static registry).
  static int cutPixel;

 private:
  static const bool resetRegistered;
};
