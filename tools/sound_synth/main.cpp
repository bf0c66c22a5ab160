// barber_sound_synth [--check] [assets folder]: writes the game's synthesised sounds under the
// assets folder (the source tree's by default), or with --check only lists the stale ones and
// fails when there are any.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/sound_synth/sounds.h"

int main(int argc, char** argv) {
  bool check = false;
  std::string assets = BARBER_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else
      assets = arg;
  }
  const auto sounds = SynthesiseSounds();
  if (check) {
    const auto stale = StaleSounds(sounds, assets);
    for (const auto& file : stale) std::printf("stale: %s\n", file.c_str());
    return stale.empty() ? 0 : 1;
  }
  for (const SoundFile& sound : sounds) {
    const std::filesystem::path file = std::filesystem::path(assets) / (sound.resourcePath + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(sound.wav.data()), static_cast<std::streamsize>(sound.wav.size()));
    if (!out) {
      std::fprintf(stderr, "barber_sound_synth: cannot write %s\n", file.string().c_str());
      return 1;
    }
    std::printf("%s (%zu bytes)\n", file.string().c_str(), sound.wav.size());
  }
  return 0;
}
