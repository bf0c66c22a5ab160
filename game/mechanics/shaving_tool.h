#pragma once
// ShavingTool: the razor of the shaving stage.
// Stand-in: only its static event, which the in-level window listens to; the razor itself (the
// foam it clears, the end when no foam is left) is still to be built.
//
// Lifetime: the event does not own its subscribers (see engine/core/event.h) and is cleared
// between tests (static registry).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class ShavingTool : public engine::Behaviour {
 public:
  // The razor has cleared the last foam of the customer.
  static engine::Event<> FinishedShaving;

 private:
  static const bool resetRegistered;
};
