/*
 * Turns trimming events and the held pointer into sound on one audio source. The event handlers
 * only set _trimming; Update does the playing once per frame, swapping clips through Load and
 * holding further swaps back with allow, which is worked out from counter and notChanged at the
 * end of the previous counted frame.
 */
#include "game/effects/sound_controll.h"

#include "engine/core/input.h"
#include "game/effects/settings_logic.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trimm_events_manager.h"

using QUELM::Logger::LogMessager;

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

void SoundControll::Awake() {
  TrimmEventsManager::StartedTrimmingRight.Add(this, &SoundControll::OnTrimming);
  TrimmEventsManager::StartedTrimmingWrong.Add(this, &SoundControll::OnTrimming);
  TrimmEventsManager::Idle.Add(this, &SoundControll::OnIdle);
  // The size test comes first, so neither index read runs past the end. A missing clip leaves
  // usable false, and Update then returns before Load can index the list.
  usable = _audioClips.size() > kRunning && _audioClips[kCutting] && _audioClips[kRunning];
  if (!usable) {
    LogMessager::Push("SoundControll on \"" + gameObject()->name() + "\" needs a cutting and a running clip",
                      LogMessager::MessageType::Error);
    return;
  }
  if (engine::AudioSource* source = _audioSource.get()) source->clip = _audioClips[kCutting];
}

void SoundControll::OnDestroy() {
  TrimmEventsManager::StartedTrimmingRight.Remove(this, &SoundControll::OnTrimming);
  TrimmEventsManager::StartedTrimmingWrong.Remove(this, &SoundControll::OnTrimming);
  TrimmEventsManager::Idle.Remove(this, &SoundControll::OnIdle);
}

void SoundControll::OnTrimming() { _trimming = true; }

void SoundControll::OnIdle() { _trimming = false; }

void SoundControll::Load(engine::AudioSource& source, size_t clip) {
  // Without this return, a held tool would stop and restart its clip on every allowed frame.
  if (source.clip == _audioClips[clip]) return;
  source.clip = _audioClips[clip];
  source.Stop();  // a new clip starts from its beginning
}

void SoundControll::Update() {
  engine::AudioSource* source = _audioSource.get();
  if (!source || !usable) return;
  if (!SettingsLogic::sound || !GameManager::playing || !ToolController::canTrimm) {
    source->Stop();
    allow = true;
    return;
  }
  const bool held = engine::Input::GetMouseButton(kPrimaryButton);
  if (allow) {
    if (!_trimming && held) Load(*source, kRunning);
    if (_trimming) Load(*source, kCutting);
    if (held && !source->isPlaying()) source->Play();
  }
  if (engine::Input::GetMouseButtonUp(kPrimaryButton)) source->Stop();
  // notChanged is the inverse of the last state, so inequality means the state stayed the same.
  // After a long idle, the first cutting frame still sees the old allow and swaps at once; counter
  // then becomes 1 and allow false. Frames two to five count 2 to 5, so the next swap comes on the
  // sixth frame at the earliest.
  counter = _trimming != notChanged ? counter + 1 : 1;
  notChanged = !_trimming;
  allow = counter >= kSteadyFrames;
}
