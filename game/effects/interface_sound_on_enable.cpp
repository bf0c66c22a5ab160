/*
 * Starts a coroutine on each enable that waits, then plays.
 */
#include "game/effects/interface_sound_on_enable.h"

void InterfaceSoundOnEnable::OnEnable() { StartCoroutine(PlayAfterDelay()); }

engine::Routine InterfaceSoundOnEnable::PlayAfterDelay() {
  co_await engine::WaitForSeconds{delay};
  // sound is read after the wait, so a change made meanwhile counts.
  InterfaceSounds::Play(sound);
}
