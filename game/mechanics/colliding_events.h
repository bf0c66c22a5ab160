#pragma once
// CollidingEvents: reports the 2D collisions of its object (on the beard) as static events.
// Nothing in the game listens to them; they are there for whoever wants to watch the beard.
//
// Departure from the design: "CollisionStarted" and "COllisionExit" are ordinary log lines (the
// design writes them as errors, which here would keep a fault recording of the session).
//
// Lifetime: the events do not own their subscribers (see engine/core/event.h) and are cleared
// between tests (static registry).
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/physics/collision2d.h"

class CollidingEvents : public engine::Behaviour {
 public:
  static engine::Event<> ColliderEnter;
  static engine::Event<> ColliderExit;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;

 private:
  static const bool resetRegistered;
};
