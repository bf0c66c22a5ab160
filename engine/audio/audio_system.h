#pragma once
// The process-wide audio output on SDL_mixer. It opens lazily, the first time a clip is decoded or
// played. It is silent (voices keep their timing but make no sound) when:
//   - the program asked for it (headless runs call SetSilent(true)),
//   - SDL_AUDIODRIVER=dummy (CTest sets it), or
//   - no audio device could be opened: the mixer is then opened on SDL's dummy driver, so clips
//     still decode and know their length.
// Audio sources talk to it through voices (one clip playing on one mixer channel). A voice id
// names one play; once its channel has been reused by another play, operations on the old id do
// nothing, so a source never stops someone else's sound.
//
// Reset (static registry): halts every voice, forgets the clip cache and the silent and dummy
// requests. The
// mixer stays open: opening a device is slow and it is shared by the whole process.
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0 names no voice

class AudioSystem {
 public:
  // --- output
  static void SetSilent(bool silent);
  // True when nothing is heard (see above). Opens the mixer if it is not open yet.
  static bool IsSilent();
  // The SDL driver in use ("pulseaudio", "dummy", ...) or "" when the mixer could not open at all.
  static std::string DriverName();

  // --- voices (used by AudioSource)
  // Starts a clip; 0 when silent or the clip has no samples or no channel is free.
  static VoiceId Start(const AudioClip& clip, bool loop, float volume);
  static void Stop(VoiceId voice);
  static void Pause(VoiceId voice);
  static void Resume(VoiceId voice);
  static void SetVolume(VoiceId voice, float volume);  // 0..1
  static void StopAll();
  // Voices whose channel is still sounding (paused ones included).
  static int ActiveVoices();

  // --- for tests: play voices on the dummy driver too, so the channel bookkeeping runs without a
  // device (nothing is heard; the dummy driver consumes samples in real time)
  static void PlayOnDummyDriver(bool play);

  // --- lifetime
  // Opens the mixer if needed; false when even the dummy driver failed (the reason is logged once).
  static bool EnsureOpen();
};

}  // namespace engine
