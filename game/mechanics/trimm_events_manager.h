#pragma once
// TrimmEventsManager: the module that tells right, wrong and idle cutting apart, frame by frame.
// Stand-in: it joins the module framework and carries the state the tools read and write (the
// trimming flag, the current state and SetIdle, which a lifted finger calls) and the three events
// the customer's face follows; the comparison that sets the flag and raises the events is still
// to be built.
//
// Lifetime: the events do not own their subscribers (see engine/core/event.h); plain-object
// subscribers remove themselves. Events and state are reset between tests (static registry).
#include "engine/core/event.h"
#include "game/framework/base_module.h"

class TrimmEventsManager : public QUELM::BaseControllers::BaseModule {
 public:
  enum class AnimationState { idle = 0, trimmingWrong = 1, trimmingRight = 2 };

  TrimmEventsManager() : BaseModule("TrimmEventsManager") {}

  // --- trimming state
  // Some pixel changed in the last compared frame; spawners marked SpawnOnTrim run only then.
  static bool trimming;
  static AnimationState curState;
  // Raises Idle and makes the state idle (the finger lifted); leaves `trimming` alone.
  static void SetIdle();

  // --- trimming state changes
  static engine::Event<> StartedTrimmingRight;
  static engine::Event<> StartedTrimmingWrong;
  static engine::Event<> Idle;

 private:
  static const bool resetRegistered;
};
