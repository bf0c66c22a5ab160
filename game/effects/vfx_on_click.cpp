/*
 * Follows the pointer button with a particle effect, using _once to tell which edge is awaited.
 */
#include "game/effects/vfx_on_click.h"

#include "engine/core/input.h"

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

// Stopping at creation matches the initial _once, which means "stopped, waiting for a press".
void VfxOnCLick::Awake() { Stop(); }

void VfxOnCLick::Update() {
  // A release with no press seen before it does nothing, because _once is still true.
  if (_once && engine::Input::GetMouseButtonDown(kPrimaryButton)) {
    _once = false;
    Play();
  } else if (!_once && engine::Input::GetMouseButtonUp(kPrimaryButton)) {
    _once = true;
    Stop();
  }
}

void VfxOnCLick::Play() {
  if (engine::GameObject* holder = VFXHolder.get()) holder->SetActive(true);
  for (const auto& system : PS)
    if (engine::ParticleSystem* ps = system.get()) ps->Play();
}

void VfxOnCLick::Stop() {
  if (engine::GameObject* holder = VFXHolder.get()) holder->SetActive(false);
  for (const auto& system : PS)
    if (engine::ParticleSystem* ps = system.get()) ps->Stop();
}
