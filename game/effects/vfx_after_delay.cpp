/*
 * Plays particle systems a set time after an event, with _routine keeping a single wait pending.
 */
#include "game/effects/vfx_after_delay.h"

#include "engine/base/log.h"
#include "game/ui/result_ui.h"

void VFXAfterDelay::OnEnable() { ResultUI::OnFinishedMatching.Add(this, &VFXAfterDelay::OnFinishedMatching); }

void VFXAfterDelay::OnDisable() { ResultUI::OnFinishedMatching.Remove(this, &VFXAfterDelay::OnFinishedMatching); }

void VFXAfterDelay::OnFinishedMatching() {
  // With a 3 s delay, events at 0 s and 1 s give one burst, at 4 s.
  if (_routine) StopCoroutine(_routine);
  _routine = StartCoroutine(PlayAfterDelay());
}

engine::Routine VFXAfterDelay::PlayAfterDelay() {
  co_await engine::WaitForSeconds{delayOnSpawn};
  engine::Log::Info("true");
  for (const auto& system : particles)
    if (engine::ParticleSystem* ps = system.get()) ps->Play();
}
