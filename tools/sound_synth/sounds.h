#pragma once
// The game's synthesised sounds and where they go under assets/ (resource path, ".wav" added):
//   Sounds/Tools/<Tool>Cut, Sounds/Tools/<Tool>Run   a second-long loop each, for the clippers,
//       razor, brush, foam, vacuum and comb: the tool cutting, and running without cutting
//   Sounds/Button, Coin, Chest, Wheel, WheelStop, Star   short interface sounds
// Levels are mixed here: the interface sounds sit under the loops, cutting a little above running.
#include <cstdint>
#include <string>
#include <vector>

struct SoundFile {
  std::string resourcePath;
  std::vector<uint8_t> wav;
};

std::vector<SoundFile> SynthesiseSounds();
// The files under assetsDir that are missing or differ from `sounds`.
std::vector<std::string> StaleSounds(const std::vector<SoundFile>& sounds, const std::string& assetsDir);
