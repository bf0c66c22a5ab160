#pragma once
// FlickerController: the module that makes the customer's hair flicker as a hint to cut.
// Stand-in: it joins the module framework; the flicker itself is still to be built.
#include "game/framework/base_module.h"

class FlickerController : public QUELM::BaseControllers::BaseModule {
 public:
  FlickerController() : BaseModule("FlickerController") {}
};
