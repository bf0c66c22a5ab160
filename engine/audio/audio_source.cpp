/*
 * Each control call updates the state and timestamps held here and passes the change on to
 * AudioSystem voices. Play takes a snapshot of clip and loop, Pause and UnPause adjust the
 * timestamps, and Elapsed turns them into the position that isPlaying and time report. One-shots
 * have their own voices and end times, apart from that state.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::volume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  AudioSystem::SetVolume(voice_, EffectiveVolume());
  for (const auto& shot : oneShots_) AudioSystem::SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

void AudioSource::mute(bool value) {
  mute_ = value;
  // Goes through the volume setter so the main voice and the one-shots all get the new level;
  // volume_ itself is kept for unmuting.
  volume(volume_);
}

void AudioSource::Play() {
  AudioSystem::Stop(voice_);
  voice_ = 0;
  if (!clip) {
    state_ = State::Stopped;
    playingClip_.reset();
    return;
  }
  playingClip_ = clip;
  playingLoop_ = loop;
  startedAt_ = Time::unscaledTime();
  state_ = State::Playing;
  voice_ = AudioSystem::Start(*clip, loop, EffectiveVolume());
}

void AudioSource::Stop() {
  AudioSystem::Stop(voice_);
  voice_ = 0;
  state_ = State::Stopped;
  playingClip_.reset();
  for (const auto& shot : oneShots_) AudioSystem::Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  // A clip that has run out still has state_ Playing, but isPlaying() is false, so it cannot be
  // paused.
  if (!isPlaying()) return;
  pausedAt_ = Time::unscaledTime();
  state_ = State::Paused;
  AudioSystem::Pause(voice_);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  // Started at 10, paused at 12 and resumed at 15, the start becomes 13, so Elapsed() goes on from
  // 2.
  startedAt_ += Time::unscaledTime() - pausedAt_;
  state_ = State::Playing;
  AudioSystem::Resume(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  ForgetFinishedOneShots();
  VoiceId voice = AudioSystem::Start(*oneShot, false, EffectiveVolume(volumeScale));
  if (voice != 0) oneShots_.push_back({voice, volumeScale, Time::unscaledTime() + oneShot->length()});
}

double AudioSource::Elapsed() const {
  if (state_ == State::Stopped) return 0.0;
  double now = state_ == State::Paused ? pausedAt_ : Time::unscaledTime();
  return now - startedAt_;
}

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing) return false;
  return playingLoop_ || Elapsed() < playingClip_->length();
}

float AudioSource::time() const {
  if (state_ == State::Stopped || !playingClip_) return 0.0f;
  double length = playingClip_->length();
  double elapsed = Elapsed();
  // Keeps a zero divisor away from fmod, which would return NaN.
  if (length <= 0.0) return 0.0f;
  if (playingLoop_) return static_cast<float>(std::fmod(elapsed, length));
  return static_cast<float>(std::min(elapsed, length));
}

void AudioSource::ForgetFinishedOneShots() {
  double now = Time::unscaledTime();
  std::erase_if(oneShots_, [now](const OneShot& shot) { return shot.endsAt <= now; });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
