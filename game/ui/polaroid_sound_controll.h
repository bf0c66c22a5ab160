#pragma once
// PolaroidSoundControll: the camera's shutter when the polaroid photo shows (each time its panel
// is enabled), if sound is on (SettingsLogic::sound).
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class PolaroidSoundControll : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> _audioSource;

  void OnEnable() override;
};
