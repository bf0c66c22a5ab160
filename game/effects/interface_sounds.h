#pragma once
// InterfaceSounds: the interface's short sounds (a button press, coins counted, a chest opening,
// the wheel's ticks and its stop, a result star, a level completed), all played as one-shots on
// one audio source that lives as long as its scene. A button that closes its own window would
// stop a source of its own; this one keeps sounding, and sounds overlap instead of cutting off.
//
//   InterfaceSounds::Play(InterfaceSounds::Sound::button);
//
// Play does nothing while the sound switch is off (SettingsLogic::sound), without a player, or
// without the clip. Each clip has its own level (scene content), so the set sits under the tools.
//
// Lifetime: the player registers itself when it wakes and is forgotten when it is destroyed (a
// newer player takes over); the static reference is reset between tests (static registry).
#include <array>
#include <cstddef>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class InterfaceSounds : public engine::Behaviour {
 public:
  enum class Sound { button, coin, chest, wheelTick, wheelStop, star, complete };
  static constexpr size_t kSounds = static_cast<size_t>(Sound::complete) + 1;

  struct Clip {
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;  // the one-shot's scale of the source's volume
  };

  // --- scene content
  engine::Ref<engine::AudioSource> _audioSource;
  std::array<Clip, kSounds> clips;

  // Plays one sound once through the current player.
  static void Play(Sound sound);
  static InterfaceSounds* Current() { return current.get(); }

  // --- lifecycle
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayOwn(Sound sound);
  static engine::Ref<InterfaceSounds> current;
  static const bool resetRegistered;
};
