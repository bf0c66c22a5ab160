/*
 * Logs each start and end of a 2D collision, then raises the matching static event.
 */
#include "game/mechanics/colliding_events.h"

#include "engine/base/log.h"
#include "engine/base/static_registry.h"

engine::Event<> CollidingEvents::ColliderEnter;
engine::Event<> CollidingEvents::ColliderExit;
// The events are static and outlive any one component, so their subscribers must be dropped here
// between tests.
const bool CollidingEvents::resetRegistered = engine::StaticRegistry::Register("CollidingEvents", [] {
  ColliderEnter.Clear();
  ColliderExit.Clear();
});

void CollidingEvents::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  (void)resetRegistered;
  engine::Log::Info("CollisionStarted");
  ColliderEnter();
}

void CollidingEvents::OnCollisionExit2D(const engine::Collision2D& /*collision*/) {
  engine::Log::Info("COllisionExit");
  ColliderExit();
}
