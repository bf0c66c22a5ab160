/*
 * Both components poll the object they watch and compare it with the state kept from the previous
 * update, so a sound follows a change, not a state. OnEnable takes the first sample for Update to
 * compare with.
 */
#include "game/effects/reward_sounds.h"

#include "game/effects/interface_sounds.h"
#include "game/rewards/chest.h"
#include "game/rewards/wheel_controller.h"

void ChestSound::OnEnable() {
  const Chest* watched = chest.get();
  wasOpened = watched && watched->opened;
}

void ChestSound::Update() {
  const Chest* watched = chest.get();
  if (!watched) return;
  if (watched->opened && !wasOpened) InterfaceSounds::Play(InterfaceSounds::Sound::chest);
  wasOpened = watched->opened;
}

void WheelSound::OnEnable() {
  const WheelController* watched = wheel.get();
  wasSpinning = watched && watched->spinning();
  lastSegment = watched ? watched->SegmentUnderPointer() : -1;
}

void WheelSound::Update() {
  const WheelController* watched = wheel.get();
  if (!watched) return;
  const bool spinning = watched->spinning();
  const int segment = watched->SegmentUnderPointer();
  // A tick needs a spin in both samples, so the update that first sees the spin, or its end, does
  // not tick.
  if (spinning && wasSpinning && segment != lastSegment) InterfaceSounds::Play(InterfaceSounds::Sound::wheelTick);
  if (!spinning && wasSpinning) InterfaceSounds::Play(InterfaceSounds::Sound::wheelStop);
  wasSpinning = spinning;
  lastSegment = segment;
}
