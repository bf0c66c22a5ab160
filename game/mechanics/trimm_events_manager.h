#pragma once
// TrimmEventsManager: the module that tells right, wrong and idle cutting apart, frame by frame.
// Stand-in: it joins the module framework and carries the three events the customer's face
// follows; the comparison that raises them is still to be built.
//
// Lifetime: the events do not own their subscribers (see engine/core/event.h); plain-object
// subscribers remove themselves. They are cleared between tests (static registry).
#include "engine/core/event.h"
#include "game/framework/base_module.h"

class TrimmEventsManager : public QUELM::BaseControllers::BaseModule {
 public:
  TrimmEventsManager() : BaseModule("TrimmEventsManager") {}

  // --- trimming state changes
  static engine::Event<> StartedTrimmingRight;
  static engine::Event<> StartedTrimmingWrong;
  static engine::Event<> Idle;

 private:
  static const bool resetRegistered;
};
