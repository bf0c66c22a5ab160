// Everything that touches SDL_mixer lives in this file.
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoder.h"
#include "engine/base/log.h"
#include "engine/base/static_registry.h"

struct engine::AudioClip::Native {
  Mix_Chunk* chunk = nullptr;
};

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;  // stereo
constexpr int kBufferSamples = 1024;
constexpr int kMixerChannels = 32;  // simultaneous voices
constexpr const char* kDummyDriver = "dummy";

// Failed is final for the process: EnsureOpen() then returns false at once, and Reset leaves the
// device state alone.
enum class DeviceState { Closed, Open, Failed };

struct AudioState {
  DeviceState device = DeviceState::Closed;
  bool silentRequested = false;
  bool dummyDriver = false;
  bool playOnDummy = false;
  std::string driver;
  // Which voice owns each mixer channel; a finished channel keeps its old owner until reused.
  std::vector<VoiceId> channelOwner;
  // Reset does not rewind this, so an id held from before a reset cannot match a later play.
  VoiceId nextVoice = 1;
};

// Never destroyed: clips freed by other static destructors at exit still consult it.
AudioState& State() {
  static AudioState* state = new AudioState;
  return *state;
}

// On failure the audio subsystem is released again. EnsureOpen relies on that: SDL picks its
// driver during initialisation, so the second attempt must initialise afresh to see the dummy
// driver hint.
bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

int ChannelOf(VoiceId voice) {
  // Channels without an owner hold 0, so a search for voice 0 would find one of them.
  if (voice == 0) return -1;
  const auto& owners = State().channelOwner;
  auto it = std::find(owners.begin(), owners.end(), voice);
  return it == owners.end() ? -1 : static_cast<int>(it - owners.begin());
}

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90,
// where plain truncation would give 89.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

void Reset() {
  AudioSystem::StopAll();
  AudioClip::ClearCache();
  State().silentRequested = false;
  State().playOnDummy = false;
}

const bool kRegistered = StaticRegistry::Register("engine.AudioSystem", Reset);

}  // namespace

void AudioClip::NativeDeleter::operator()(Native* native) const {
  if (!native) return;
  if (native->chunk) {
    // A channel still playing this chunk would read freed samples: halt it first.
    for (int channel = 0; channel < static_cast<int>(State().channelOwner.size()); ++channel) {
      // The owner entry stays as it is; ActiveVoices also asks the mixer whether the channel is
      // playing, so a halted one is not counted.
      if (Mix_GetChunk(channel) == native->chunk) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(native->chunk);
  }
  delete native;
}

bool AudioSystem::EnsureOpen() {
  (void)kRegistered;
  auto& s = State();
  if (s.device == DeviceState::Open) return true;
  if (s.device == DeviceState::Failed) return false;

  bool opened = OpenMixer();
  if (!opened) {
    // Copied before the retry, because the second attempt can overwrite SDL's error text.
    std::string reason = SDL_GetError();
    // No device: fall back to the dummy driver so clips still decode and keep their timing.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDummyDriver, SDL_HINT_OVERRIDE);
    opened = OpenMixer();
    if (opened) Log::Info("audio: no audio device (" + reason + "), playing silently");
  }
  if (!opened) {
    s.device = DeviceState::Failed;
    // The game plays on without sound; a machine without audio is not a fault of the game (a
    // session that logs an error is kept as a fault report).
    Log::Warning(std::string("audio: cannot open the mixer, even silently; no sound: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  // Sized by the number of channels the mixer reports, so that a channel number can index this
  // vector directly.
  s.channelOwner.assign(Mix_AllocateChannels(kMixerChannels), 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  s.driver = driver ? driver : "";
  // Compares the driver actually in use, so a dummy driver chosen through the environment counts
  // just like the fallback.
  s.dummyDriver = s.driver == kDummyDriver;
  s.device = DeviceState::Open;
  return true;
}

void AudioSystem::SetSilent(bool silent) {
  State().silentRequested = silent;
  // Before the mixer is open StopAll does nothing, so silence can be requested early without
  // opening a device.
  if (silent) StopAll();
}

bool AudioSystem::IsSilent() {
  if (!EnsureOpen()) return true;
  // An explicit request for silence wins over playOnDummy, which only lifts the silence of the
  // dummy driver.
  return State().silentRequested || (State().dummyDriver && !State().playOnDummy);
}

void AudioSystem::PlayOnDummyDriver(bool play) { State().playOnDummy = play; }

std::string AudioSystem::DriverName() {
  EnsureOpen();
  return State().driver;
}

VoiceId AudioSystem::Start(const AudioClip& clip, bool loop, float volume) {
  // IsSilent() opens the mixer if needed, so it has to run before the channel calls below.
  if (IsSilent() || !clip.native() || !clip.native()->chunk) return 0;
  // The first -1 asks for any free channel. The last argument counts repeats: -1 loops without
  // end, 0 plays once.
  int channel = Mix_PlayChannel(-1, clip.native()->chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(State().channelOwner.size())) return 0;
  // A channel keeps the volume of its previous play, so it is set for each new one.
  Mix_Volume(channel, MixerVolume(volume));
  VoiceId voice = State().nextVoice++;
  State().channelOwner[channel] = voice;
  return voice;
}

void AudioSystem::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  // Once the owner is cleared the old id matches no channel, even before the channel is reused.
  State().channelOwner[channel] = 0;
}

void AudioSystem::Pause(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void AudioSystem::Resume(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void AudioSystem::StopAll() {
  auto& s = State();
  if (s.device != DeviceState::Open) return;
  Mix_HaltChannel(-1);
  std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
}

int AudioSystem::ActiveVoices() {
  auto& s = State();
  int active = 0;
  for (int channel = 0; channel < static_cast<int>(s.channelOwner.size()); ++channel) {
    // An owner alone does not prove that a voice is sounding, since a finished channel keeps its
    // owner.
    if (s.channelOwner[channel] != 0 && Mix_Playing(channel)) ++active;
  }
  return active;
}

namespace audio_detail {

Result<DecodedClip> DecodeFile(const std::string& filePath) {
  if (!AudioSystem::EnsureOpen()) {
    return Result<DecodedClip>::Fail(filePath + ": cannot decode audio: the mixer could not be opened");
  }
  Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
  if (!chunk) return Result<DecodedClip>::Fail(filePath + ": cannot decode audio: " + Mix_GetError());

  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Loading converts the samples to the mixer's output format, so the length must be worked out
  // from that format and not from the file's own.
  Mix_QuerySpec(&frequency, &format, &channels);
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  DecodedClip decoded;
  // From here the pointer owns the chunk, and NativeDeleter frees it.
  decoded.native = AudioClip::NativePtr(new AudioClip::Native{chunk});
  // At 44100 Hz in 16-bit stereo a frame takes 4 bytes, so 352800 bytes are 88200 frames, or 2
  // seconds. A spec that was not filled in gives 0 instead of a division by zero.
  decoded.lengthSeconds =
      frequency > 0 && bytesPerFrame > 0 ? static_cast<float>(chunk->alen) / bytesPerFrame / frequency : 0.0f;
  return decoded;
}

}  // namespace audio_detail

}  // namespace engine
