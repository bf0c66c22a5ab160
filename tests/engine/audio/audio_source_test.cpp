#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

constexpr float kClipSeconds = 0.5f;
constexpr float kFrame = 1.0f / 60.0f;

class AudioTest : public ::testing::Test {
 protected:
  // No device on test machines, and none wanted on a developer's: the mixer opens on the dummy driver.
  static bool UseDummyDriver() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

  AudioTest() { sounds.WriteWav("Sounds/beep", kClipSeconds); }

  std::shared_ptr<AudioClip> Beep() {
    auto clip = AudioClip::Load("Sounds/beep");
    EXPECT_TRUE(clip.ok()) << clip.error();
    return clip.ok() ? clip.value() : AudioClip::Silent("missing", 0.0f);
  }
  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
    BuildScope scope;
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->playOnAwake = playOnAwake;
    return source;
  }

  bool dummy = UseDummyDriver();
  testing_support::TestWorld tw;
  audio_test::SoundFolder sounds;
};

// --- clips

TEST_F(AudioTest, WavClipLoadsByResourcePathWithItsLengthAndIsCached) {
  auto clip = Beep();
  EXPECT_EQ(clip->name(), "Sounds/beep");
  EXPECT_TRUE(clip->hasSamples());
  EXPECT_NEAR(clip->length(), kClipSeconds, 0.001f);
  EXPECT_EQ(AudioClip::Load("Sounds/beep").value(), clip);
  EXPECT_TRUE(AudioSystem::IsSilent());
}

TEST_F(AudioTest, LoadFailuresNameTheFile) {
  sounds.WriteBytes("Sounds/broken.wav", "RIFF not really a wave file");
  const std::string root = sounds.path().string();
  struct Case {
    const char* path;
    std::vector<std::string> fragments;
  } cases[] = {
      {"Sounds/none", {root + "/Sounds/none.wav", root + "/Sounds/none.ogg", "no such file"}},
      {"Sounds/none.ogg", {root + "/Sounds/none.ogg", "no such file"}},
      {"Sounds/broken", {root + "/Sounds/broken.wav", "cannot decode"}},
  };
  for (const auto& c : cases) {
    auto clip = AudioClip::Load(c.path);
    ASSERT_FALSE(clip.ok()) << c.path;
    for (const auto& fragment : c.fragments) EXPECT_NE(clip.error().find(fragment), std::string::npos) << clip.error();
  }
}

// --- playing state without a device

TEST_F(AudioTest, NonLoopingClipPlaysForItsLengthThenStops) {
  auto* source = MakeSource(Beep());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  tw.StepSeconds(kClipSeconds - 0.1f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), kClipSeconds - 0.1f, kFrame);
  tw.StepSeconds(0.1f + kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingClipPlaysUntilStopped) {
  auto* source = MakeSource(Beep());
  source->loop = true;
  source->Play();
  source->loop = false;  // applies to the next Play only
  tw.StepSeconds(kClipSeconds * 5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_LT(source->time(), kClipSeconds);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, PauseFreezesTheClipAndUnPauseCarriesOn) {
  auto* source = MakeSource(Beep());
  source->Play();
  tw.StepSeconds(0.2f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  tw.StepSeconds(1.0f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, kFrame);
  tw.StepSeconds(kClipSeconds - 0.2f + kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
  auto* source = MakeSource(Beep(), /*playOnAwake=*/true);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, TimingFollowsRealTimeNotTheTimeScale) {
  auto* source = MakeSource(AudioClip::Silent("generated", kClipSeconds));
  Time::timeScale(0.0f);
  source->Play();
  tw.Step(static_cast<int>(kClipSeconds / kFrame) + 2);
  EXPECT_FALSE(source->isPlaying());
}

// --- voices on the mixer (the dummy driver plays them, unheard)

TEST_F(AudioTest, EachSourceStopsOnlyItsOwnVoices) {
  AudioSystem::PlayOnDummyDriver(true);
  auto* first = MakeSource(Beep());
  auto* second = MakeSource(Beep());
  first->loop = second->loop = true;
  first->Play();
  second->Play();
  second->PlayOneShot(Beep());
  EXPECT_EQ(AudioSystem::ActiveVoices(), 3);

  first->Stop();
  EXPECT_EQ(AudioSystem::ActiveVoices(), 2);
  EXPECT_TRUE(second->isPlaying());

  Destroy(second->gameObject());
  tw.Step();
  EXPECT_EQ(AudioSystem::ActiveVoices(), 0);
}

TEST_F(AudioTest, AFinishedSourceDoesNotStopTheSoundThatTookOverItsChannel) {
  AudioSystem::PlayOnDummyDriver(true);
  sounds.WriteWav("Sounds/tick", 0.01f);
  auto* finished = MakeSource(AudioClip::Load("Sounds/tick").value());
  auto* next = MakeSource(Beep());
  next->loop = true;
  finished->Play();
  // The dummy driver mixes in real time: wait until the short clip has really ended.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (AudioSystem::ActiveVoices() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(AudioSystem::ActiveVoices(), 0);
  next->Play();  // takes the free channel the short clip played on
  finished->Stop();
  EXPECT_EQ(AudioSystem::ActiveVoices(), 1);
}

TEST_F(AudioTest, SilentOutputKeepsStateButStartsNoVoice) {
  AudioSystem::PlayOnDummyDriver(true);
  AudioSystem::SetSilent(true);
  auto* source = MakeSource(Beep());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(AudioSystem::ActiveVoices(), 0);
}

}  // namespace
