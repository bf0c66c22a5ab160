// End to end: the settings panel as a finger uses it. The gear opens it, a switch's button turns
// its feature off, pressing it again on, and the choice outlasts a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/store/store.h"
#include "tests/app/program_run.h"

namespace {

using app_tests::RunProgram;
using app_tests::TestFolder;

// Where the player presses, as fractions of the window from its top left (canvas 1080 x 1920).
constexpr const char* kGear = "0.907 0.906";       // canvas (440, -780)
constexpr const char* kSound = "0.352 0.515";      // the card's left switch (-160, -30)
constexpr const char* kVibration = "0.648 0.515";  // its right switch (160, -30)
constexpr const char* kClose = "0.806 0.365";      // the card's corner (330, 260)

TEST(SettingsTest, TheGearOpensTheSwitchesAndTheirChoiceIsStoredAndKept) {
  TestFolder root("settings");
  const std::string data = (root / "data").string();
  const auto run = [&](const std::string& script, int frames) {
    std::ofstream(root / "input.txt") << script;
    return RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " +
                      (root / "input.txt").string() + " --data-dir " + data);
  };
  const auto stored = [&](const char* key) {
    auto store = engine::OpenSqliteStore(data + "/store.sqlite");
    return store ? store.value()->GetInt(key, -1) : -2;
  };

  auto first = run(std::string("50 tap ") + kGear + "\n+20 tap " + kSound + "\n+10 tap " + kVibration + "\n+10 tap " +
                       kVibration + "\n+10 tap " + kClose + "\n",
                   140);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(stored("sound"), 0);
  EXPECT_EQ(stored("vibation"), 1) << "off and on again";

  auto second = run("", 30);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(stored("sound"), 0) << "kept over a restart";
}

}  // namespace
