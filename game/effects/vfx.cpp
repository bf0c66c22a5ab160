#include "game/effects/vfx.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void VFX::play() {
  gameObject()->SetActive(true);
  for (const auto& system : PS)
    if (engine::ParticleSystem* ps = system.get()) ps->Play();
}

void VFX::SetGradient(const engine::Gradient& gradient) {
  for (const auto& system : paintable)
    if (engine::ParticleSystem* ps = system.get()) ps->main.startColor = gradient;
}

void VFX::ResetVFX() {
  // A hidden system does not age its particles: ones still alive would come back with the next use.
  for (const auto& system : PS)
    if (engine::ParticleSystem* ps = system.get()) ps->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  transform()->position(kRestingPosition);
  gameObject()->SetActive(false);
  inUse = false;
}
