/*
 * Forwards enabling changes and coroutine calls to the current World, with this behaviour as the
 * routines' owner.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::enabled(bool value) {
  if (enabled_ == value) return;
  // Read before enabled_ changes, because the world is told the earlier state.
  bool was = isActiveAndEnabled();
  enabled_ = value;
  detail::CountStructureChange();
  World::Current().OnEnabledChanged(this, was);
}

// A behaviour without a game object counts as inactive.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return World::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { World::Current().routines().Stop(handle); }

void Behaviour::StopAllCoroutines() { World::Current().routines().StopAllOf(this); }

}  // namespace engine
