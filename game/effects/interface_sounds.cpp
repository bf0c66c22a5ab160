/*
 * Routes static Play calls to the one registered player, which Awake sets and OnDestroy clears;
 * the sound switch is tested first.
 */
#include "game/effects/interface_sounds.h"

#include "engine/base/static_registry.h"
#include "game/effects/settings_logic.h"

engine::Ref<InterfaceSounds> InterfaceSounds::current;
const bool InterfaceSounds::resetRegistered =
    engine::StaticRegistry::Register("InterfaceSounds", [] { InterfaceSounds::current = nullptr; });

void InterfaceSounds::Play(Sound sound) {
  if (!SettingsLogic::sound) return;
  if (InterfaceSounds* player = current.get()) player->PlayOwn(sound);
}

void InterfaceSounds::PlayOwn(Sound sound) {
  // The enum value is the index, so clips must follow the order of Sound.
  const Clip& entry = clips[static_cast<size_t>(sound)];
  if (engine::AudioSource* source = _audioSource.get()) source->PlayOneShot(entry.clip, entry.volume);
}

void InterfaceSounds::Awake() {
  (void)resetRegistered;
  current = this;
}

void InterfaceSounds::OnDestroy() {
  // A newer player may have taken over; clearing without this test would silence it.
  if (current.get() == this) current = nullptr;
}
