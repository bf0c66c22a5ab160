#pragma once
// ShavingFoam: the foam can of the foam stage.
// Stand-in: only its static event, which the in-level window listens to; the foam itself (the
// targets on the beard, the foam particles) is still to be built.
//
// Lifetime: the event does not own its subscribers (see engine/core/event.h) and is cleared
// between tests (static registry).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

class ShavingFoam : public engine::Behaviour {
 public:
  // The last target of the beard has been foamed.
  static engine::Event<> FinishedShavingFoam;

 private:
  static const bool resetRegistered;
};
