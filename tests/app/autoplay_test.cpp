// End to end: the automatic player plays the real program headless from a fresh save, through
// pointer input only, for 20 levels (bonus levels among them), and every level comes to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/json/json.h"
#include "tests/app/program_run.h"

namespace fs = std::filesystem;
using app_tests::ProgramRun;
using app_tests::RunProgram;
using app_tests::TestFolder;

namespace {

constexpr int kLevels = 20;

// A copy of the shipped assets whose level list leaves out the levels with a shaving stage: the
// razor cannot end its stage yet (its foam is still to come), so such a level never ends, and
// the player rightly reports it stuck. The bonus levels keep their places, every fifth: the
// haircut bonus, then the hair extension bonus on every tenth.
constexpr int kBonusEvery = 5;

fs::path AssetsWithoutShaving(const TestFolder& folder) {
  const fs::path assets = folder / "assets";
  fs::copy(BARBER_ASSETS_DIR, assets, fs::copy_options::recursive);
  const fs::path list = assets / "LevelLists" / "Main.json";
  engine::Json json = engine::Json::parse(std::ifstream(list));
  engine::Json kept = engine::Json::array();
  for (const auto& entry : json["configs"]) {
    if (entry.is_null()) continue;
    const engine::Json level = engine::Json::parse(std::ifstream(assets / (entry.get<std::string>() + ".json")));
    bool shaving = false;
    for (const auto& stage : level["WorkTypeSequence"]) shaving = shaving || stage == "Shaving";
    if (shaving) continue;
    kept.push_back(entry);
    if (kept.size() % kBonusEvery == kBonusEvery - 1) kept.push_back(nullptr);
  }
  json["configs"] = kept;
  std::ofstream(list) << json.dump(2);
  return assets;
}

TEST(Autoplay, PlaysTwentyLevelsOfAFreshSaveToTheirEndsAndReportsEachOne) {
  TestFolder folder("autoplay");
  const fs::path assets = AssetsWithoutShaving(folder);
  const ProgramRun run = RunProgram("--headless --autoplay --levels " + std::to_string(kLevels) + " --data-dir " +
                                    (folder / "data").string() + " --assets " + assets.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("stuck"), std::string::npos) << run.output;
  const std::regex line(R"(level (\d+) (regular|bonus|bonus-haircut|bonus-extension) stages (\S+) stars ([0-3]) score )"
                        R"((\d\.\d+) money [+-]\d+ keys \d game [\d.]+s wall [\d.]+s)");
  int levels = 0, haircutBonus = 0, extensionBonus = 0;
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line); it != std::sregex_iterator(); ++it) {
    ++levels;
    EXPECT_EQ(std::stoi((*it)[1]), levels) << "levels come one after another";
    haircutBonus += (*it)[2] == "bonus-haircut" ? 1 : 0;
    extensionBonus += (*it)[2] == "bonus-extension" ? 1 : 0;
  }
  EXPECT_EQ(levels, kLevels) << run.output;
  // The list is shorter than twenty levels and starts again, so the later fifths need not be empty.
  EXPECT_GE(haircutBonus, 1) << "level 5";
  EXPECT_GE(extensionBonus, 1) << "level 10";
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
