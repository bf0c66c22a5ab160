// End to end: the automatic player plays the real program headless from a fresh save, through
// pointer input only, for 20 levels (bonus and bearded levels among them), and every level comes
// to its end, the perfect player's way: three stars on every regular level.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/app/program_run.h"

namespace fs = std::filesystem;
using app_tests::ProgramRun;
using app_tests::RunProgram;
using app_tests::TestFolder;

namespace {

constexpr int kLevels = 20;

TEST(Autoplay, PlaysTwentyLevelsOfAFreshSaveToTheirEndsAndReportsEachOne) {
  TestFolder folder("autoplay");
  const ProgramRun run = RunProgram("--headless --autoplay --levels " + std::to_string(kLevels) + " --data-dir " +
                                    (folder / "data").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("stuck"), std::string::npos) << run.output;
  const std::regex line(R"(level (\d+) (regular|bonus|bonus-haircut|bonus-extension) stages (\S+) stars ([0-3]) score )"
                        R"((\d\.\d+) money [+-]\d+ keys \d game [\d.]+s wall [\d.]+s)");
  int levels = 0, haircutBonus = 0, extensionBonus = 0;
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line); it != std::sregex_iterator(); ++it) {
    ++levels;
    EXPECT_EQ(std::stoi((*it)[1]), levels) << "levels come one after another";
    const int stars = std::stoi((*it)[4]);
    // The perfect player does every regular level right and every bonus level well: a lower
    // figure means a level cannot be won or the score misreads the head.
    if ((*it)[2] == "regular")
      EXPECT_EQ(stars, 3) << (*it)[0];
    else
      EXPECT_GE(stars, 1) << (*it)[0];
    haircutBonus += (*it)[2] == "bonus-haircut" ? 1 : 0;
    extensionBonus += (*it)[2] == "bonus-extension" ? 1 : 0;
  }
  EXPECT_EQ(levels, kLevels) << run.output;
  EXPECT_EQ(haircutBonus, 2) << "levels 5 and 15";
  EXPECT_EQ(extensionBonus, 2) << "levels 10 and 20";
  EXPECT_NE(run.output.find("summary levels 20 "), std::string::npos) << run.output;
}

TEST(Autoplay, ItsOptionsAreCheckedAndMeanSomethingOnlyWithAutoplay) {
  struct Case {
    const char* arguments;
    const char* error;
  };
  const Case cases[] = {
      {"--autoplay --skill great", "--skill is perfect or careless"},
      {"--autoplay --levels 0", "--levels needs a number of levels of at least 1"},
      {"--autoplay --seed x", "--seed needs a whole number"},
      {"--levels 3", "--levels sets up the automatic player; add --autoplay"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunProgram(std::string("--headless --frames 1 ") + c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
  }
}

}  // namespace
