// The committed sounds against a fresh synthesis of tools/sound_synth: nothing stale, every file
// a clip the audio loader accepts, and each loop as long as it should be.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/sound_synth/sounds.h"

namespace {

const std::vector<SoundFile>& Synthesised() {
  static const std::vector<SoundFile> sounds = SynthesiseSounds();
  return sounds;
}

TEST(CommittedSounds, MatchAFreshSynthesis) {
  const auto stale = StaleSounds(Synthesised(), BARBER_ASSETS_DIR);
  std::string list;
  for (const auto& file : stale) list += "\n  " + file;
  EXPECT_TRUE(stale.empty()) << "stale sounds (run barber_sound_synth):" << list;
}

TEST(CommittedSounds, EveryToolHasACuttingAndARunningLoopOfASecondAndTheFilesAreMonoWav) {
  constexpr size_t kHeader = 44;
  constexpr size_t kSecondOfSamples = 22050 * 2;  // 16-bit mono
  for (const char* tool : {"Clippers", "Razor", "Brush", "Foam", "Vacuum", "Comb"}) {
    for (const char* kind : {"Cut", "Run"}) {
      const std::string path = std::string("Sounds/Tools/") + tool + kind;
      SCOPED_TRACE(path);
      const SoundFile* found = nullptr;
      for (const auto& sound : Synthesised())
        if (sound.resourcePath == path) found = &sound;
      ASSERT_NE(found, nullptr);
      ASSERT_EQ(found->wav.size(), kHeader + kSecondOfSamples) << "a loop of one second";
      EXPECT_EQ(std::memcmp(found->wav.data(), "RIFF", 4), 0);
      EXPECT_EQ(found->wav[22], 1) << "mono";
    }
  }
}

}  // namespace
