/*
 * Plays a particle effect when a right cut starts, then ignores further events until a random wait
 * has passed. _coolDown is true while the effect is ready; CoolDown sets it false for the length
 * of the wait.
 */
#include "game/ui/announcer.h"

#include "engine/core/time.h"
#include "game/mechanics/trimm_events_manager.h"

void Announcer::InitAnnoucer() { TrimmEventsManager::StartedTrimmingRight.Add(this, &Announcer::PlayAnnouncer); }

void Announcer::DeInitAnnouncer() { TrimmEventsManager::StartedTrimmingRight.Remove(this, &Announcer::PlayAnnouncer); }

void Announcer::PlayAnnouncer() {
  if (!_coolDown) return;
  if (engine::ParticleSystem* effect = _announcer.get()) effect->Play();
  // An inactive object starts no wait, so _coolDown stays true and the next event plays again.
  if (!_routine && isActiveAndEnabled()) _routine = StartCoroutine(CoolDown());
}

engine::Routine Announcer::CoolDown() {
  _coolDown = false;
  co_await engine::WaitForSeconds{engine::Random::Range(_timeBeforeNextAnnouncer.x, _timeBeforeNextAnnouncer.y)};
  _coolDown = true;
  // Cleared so that the next effect can start a new wait.
  _routine = {};
}

// A cool-down cut short by disabling would leave the effect off for good.
void Announcer::OnDisable() {
  _routine = {};
  _coolDown = true;
}
