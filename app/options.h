#pragma once
// The program's command line.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool headlessBecauseNoDisplay = false;
  std::optional<long> frames;
  std::string screenshot;
  std::string dataFolder;
  std::string assetsFolder;
  bool autoplay = false;
  std::string inputScript;  // a file of timed pointer actions (input_script.h)
  bool demo = false;
  bool checkContent = false;
  bool help = false;
  bool version = false;
  int width = 540;
  int height = 960;
};

struct ParsedOptions {
  Options options;
  std::string error;  // non-empty: the command line is wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
