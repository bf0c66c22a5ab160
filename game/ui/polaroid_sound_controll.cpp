/*
 * A missing source, like a disabled sound setting, leaves the panel silent.
 */
#include "game/ui/polaroid_sound_controll.h"

#include "game/effects/settings_logic.h"

void PolaroidSoundControll::OnEnable() {
  if (!SettingsLogic::sound) return;
  if (engine::AudioSource* source = _audioSource.get()) source->Play();
}
