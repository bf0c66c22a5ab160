#pragma once
// Plays clips on a scene object.
//
//   auto* source = go->AddComponent<AudioSource>();
//   source->clip = AudioClip::Load("Sounds/clipper").value();
//   source->loop = true;
//   source->Play();
//
// The source keeps its own timing in unscaled time (sound does not slow down with the time scale),
// so its state is the same whether or not anything can be heard: a non-looping clip is playing
// until its length has passed, a looping one until it is stopped. isPlaying is false while paused.
// clip and loop take effect at the next Play(); volume and mute apply at once.
//
// Disabling the source (or its object) stops it; enabling it plays again when playOnAwake is set.
// Destroying it stops every sound it started, one-shots included.
#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
 public:
  // --- settings
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;
  float volume() const { return volume_; }
  void volume(float value);  // clamped to 0..1
  bool mute() const { return mute_; }
  void mute(bool value);

  // --- control
  // Plays clip from its start (restarting it if it is playing or paused). Nothing without a clip.
  void Play();
  void Stop();  // also stops the one-shots
  void Pause();
  void UnPause();
  // Plays a clip once over whatever is playing, at volume * volumeScale. It does not change clip,
  // time or isPlaying; Stop() and destruction end it.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

  // --- state
  bool isPlaying() const;
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip (wrapped for a loop); 0 when stopped.
  float time() const;

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct OneShot {
    VoiceId voice;
    float volumeScale;
    double endsAt;  // unscaled time
  };

  double Elapsed() const;  // seconds since Play, pauses excluded
  float EffectiveVolume(float scale = 1.0f) const { return mute_ ? 0.0f : volume_ * scale; }
  void ForgetFinishedOneShots();

  float volume_ = 1.0f;
  bool mute_ = false;
  State state_ = State::Stopped;
  std::shared_ptr<AudioClip> playingClip_;  // the clip of the current play (clip may change meanwhile)
  bool playingLoop_ = false;
  double startedAt_ = 0.0;  // unscaled time of Play, moved on by pauses
  double pausedAt_ = 0.0;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
