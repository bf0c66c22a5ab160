#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/skill.h"

namespace app {

struct Options {
  bool headless = false;
  bool headlessBecauseNoDisplay = false;
  std::optional<long> frames;
  std::string screenshot;
  std::string dataFolder;
  std::string assetsFolder;
  bool autoplay = false;
  autoplay::Skill skill = autoplay::Skill::Perfect;  // --skill: how well the automatic player plays
  std::optional<long> levels;                        // --levels: levels it plays before it stops
  uint64_t seed = 1;                                 // --seed: its own dice (the game's are its own)
  std::string inputScript;                           // a file of timed pointer actions (input_script.h)
  std::string record;                                // where this session's recording goes (default: the data folder's)
  std::string replay;                                // a session recording to play back instead of playing
  bool demo = false;
  bool checkContent = false;
  bool help = false;
  bool version = false;
  int width = 540;
  int height = 960;
  bool sizeGiven = false;  // --width or --height was on the command line
};

struct ParsedOptions {
  Options options;
  std::string error;  // non-empty: the command line is wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
