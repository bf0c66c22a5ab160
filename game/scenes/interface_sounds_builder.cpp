#include "game/scenes/interface_sounds_builder.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/effects/interface_sounds.h"

namespace scenes {
namespace {

using Sound = InterfaceSounds::Sound;

// The tools' sources play at this volume too: the synthesised interface sounds are mixed under
// the tools' loops in tools/sound_synth, so the same volume keeps them there.
constexpr float kInterfaceVolume = 0.8f;
// Debian's completion chime peaks at 0.70; this brings it to about the synthesised sounds' 0.22.
constexpr float kCompleteLevel = 0.33f;

struct SoundFile {
  Sound sound;
  const char* resourcePath;  // Warning: assets (docs/content.md)
  float level;
};
constexpr SoundFile kSounds[] = {
    {Sound::button, "Sounds/Button", 1.0f},
    {Sound::coin, "Sounds/Coin", 1.0f},
    {Sound::chest, "Sounds/Chest", 1.0f},
    {Sound::wheelTick, "Sounds/Wheel", 1.0f},
    {Sound::wheelStop, "Sounds/WheelStop", 1.0f},
    {Sound::star, "Sounds/Star", 1.0f},
    {Sound::complete, "Sounds/Complete", kCompleteLevel},
};

}  // namespace

void BuildInterfaceSounds() {
  engine::GameObject* object = engine::GameObject::Create("InterfaceSounds");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->volume(kInterfaceVolume);
  auto* sounds = object->AddComponent<InterfaceSounds>();
  sounds->_audioSource = source;
  for (const SoundFile& file : kSounds) {
    auto clip = engine::AudioClip::Load(file.resourcePath);
    // Without a mixer nothing can be heard anyway; the interface goes on without that sound.
    if (!clip) {
      engine::Log::Warning(clip.error() + "; the interface plays it silently");
      continue;
    }
    sounds->clips[static_cast<size_t>(file.sound)] = {clip.value(), file.level};
  }
}

}  // namespace scenes
