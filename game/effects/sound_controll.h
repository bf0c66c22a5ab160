#pragma once
// SoundControll: the sound of the tool in use. Clip [0] plays while hair is being cut, clip [1]
// while the tool runs without cutting; which one follows the trimming events (right or wrong:
// cutting; idle: not), but only once the state has been steady for kSteadyFrames counted frames,
// so a cut that flickers from frame to frame switches the clip at most once per kSteadyFrames.
//
// Every frame: with sound off, outside play, or while the tool may not cut, the source is stopped
// and the next touch starts the sound at once. Otherwise, when allowed, the clip of the current
// state is put in (restarting the source) and played while the finger is held; the frame the
// finger comes up it stops. Then the frame is counted: the same state as the frame before adds
// one, a change starts again at one; allowed from kSteadyFrames on.
//
// Failure handling: fewer than two clips is a content fault, logged once; the tool is then silent.
//
// Lifetime: the trimming events' handlers are member functions, removed when it is destroyed.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class SoundControll : public engine::Behaviour {
 public:
  static constexpr int kSteadyFrames = 5;
  static constexpr size_t kCutting = 0;
  static constexpr size_t kRunning = 1;

  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> _audioClips;  // [0] cutting, [1] running without cutting

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnTrimming();
  void OnIdle();
  void Load(engine::AudioSource& source, size_t clip);
  bool _trimming = false;
  int counter = 0;
  bool notChanged = false;  // the state of the last counted frame, inverted (at first: cutting)
  bool allow = false;
  bool usable = false;
};
