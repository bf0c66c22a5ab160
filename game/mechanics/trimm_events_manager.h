#pragma once
// TrimmEventsManager: the module that tells right, wrong and idle cutting apart, frame by frame.
// Stand-in: it joins the module framework; the comparison is still to be built.
#include "game/framework/base_module.h"

class TrimmEventsManager : public QUELM::BaseControllers::BaseModule {
 public:
  TrimmEventsManager() : BaseModule("TrimmEventsManager") {}
};
