// End to end: the real program, headless, driven only by scripted pointer input through its real
// input path (--input-script), plays level after level from a fresh data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "tests/app/program_run.h"
#include "tests/app/reward_taps.h"

namespace fs = std::filesystem;

namespace {

using app_tests::ProgramRun;
using app_tests::ReadFile;
using app_tests::RunProgram;

// Where the player presses, as fractions of the window from its top left. The interface is laid
// out on a 1080 x 1920 canvas around its centre (game/scenes/gameplay_windows.cpp, meta_scene.cpp).
constexpr const char* kScene = "0.5 0.45";         // the customer: no control there
constexpr const char* kStageButton = "0.5 0.906";  // next stage, then the photo (canvas y -780)
constexpr const char* kPlay = "0.5 0.896";         // the barbershop's play button (canvas y -760)

// From the photo to the next level: the photo shows 2.2 s, then the interstitial 3 s (the local ad
// provider's countdown), then the result; after "no, thanks" the continue button pops in within
// 1.3 s; the count then finishes and the window closes.
const std::string kThroughTheResult = reward_taps::ThroughTheResult();
// After the first level (level number 0) the single chest is offered: declined.
const std::string kThroughTheFirstResult = kThroughTheResult + reward_taps::DeclineTheSingleChest();

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

class LevelLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("barber-loop-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // A copy of the shipped assets to change.
  fs::path CopyOfTheAssets() {
    const fs::path assets = root / "assets";
    fs::copy(BARBER_ASSETS_DIR, assets, fs::copy_options::recursive);
    return assets;
  }
  static void EditJson(const fs::path& file, const std::function<void(engine::Json&)>& edit) {
    engine::Json json = engine::Json::parse(std::ifstream(file));
    edit(json);
    std::ofstream(file) << json.dump(2);
  }
  fs::path Script(const std::string& lines) {
    const fs::path file = root / "input.txt";
    std::ofstream(file) << lines;
    return file;
  }
  ProgramRun Play(const fs::path& script, int frames, const std::string& more = "") {
    return RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " + script.string() +
                      " --data-dir " + (root / "data").string() + " " + more);
  }
  // A field of the saved record.
  int Saved(const char* field) {
    auto store = engine::OpenSqliteStore((root / "data" / "store.sqlite").string());
    if (!store) {
      ADD_FAILURE() << store.error();
      return -1;
    }
    const std::string record = store.value()->GetString("PlayerData");
    return engine::Json::parse(record).at(field).get<int>();
  }
  int SavedLevel() { return Saved("level"); }
  std::string Log() { return ReadFile(root / "data" / "barber.log"); }
  // The analytics reports, one JSON object a line.
  std::string Reports() { return ReadFile(root / "data" / "analytics.jsonl"); }

  fs::path root;
};

TEST_F(LevelLoopTest, TheFirstLevelRunsFromItsTapToTheClosedResultWindowAndSavesTheMoneyItShowed) {
  const auto script = Script(std::string("# the first level: one haircut\n") +  //
                             "40 tap " + kScene + "\n" +                        // tap to start
                             "+30 tap " + kStageButton + "\n" +                 // the photo
                             kThroughTheFirstResult);                           // the money; no chest
  const ProgramRun run = Play(script, 660);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string log = Log();
  const std::string reports = Reports();
  EXPECT_NE(log.find("started polaroid"), std::string::npos) << log;
  EXPECT_NE(reports.find(R"("progression02":"Level_0","progression03":"Count_0")"), std::string::npos) << reports;
  EXPECT_NE(reports.find(R"("event":"level_finish","params":{"level_number":0)"), std::string::npos) << reports;
  EXPECT_EQ(Count(log, "pressed"), 1) << "the money was taken once";
  EXPECT_NE(reports.find(R"("progression01":"RegularLvls","progression02":"Level_1"})"), std::string::npos)
      << "the next level started";
  EXPECT_EQ(SavedLevel(), 1);
  EXPECT_EQ(Saved("money"), 150) << "the first level's window shows 150 and pays it";
  EXPECT_EQ(Saved("lastEarned"), 150);
}

TEST_F(LevelLoopTest, StagesEndWithTheNextButtonAndABonusLevelEndsOnceItsCountdownRanOut) {
  const fs::path assets = CopyOfTheAssets();
  // A first level of two stages, then a bonus level with a two-second countdown.
  EditJson(assets / "LevelLists/Main.json", [](engine::Json& j) {
    j["configs"] = {"Levels/Level_05", nullptr, "Levels/Level_01"};
  });
  EditJson(assets / "Bonus/HaircutBonus.json", [](engine::Json& j) { j["durationSeconds"] = 2.0; });
  const auto script =
      Script(std::string() +                                //
             "40 tap " + kScene + "\n" +                    // tap to start
             "+80 tap " + kStageButton + "\n" +             // next stage (after a second): the colour
             "+20 tap " + kStageButton + "\n" +             // the photo
             kThroughTheFirstResult +                       // the bonus level: the barbershop opens
             "+40 tap " + kPlay + "\n" +                    // and goes back to play by itself: nothing
             "+70 tap " + kScene + "\n" +                   // the countdown starts; the tutorial goes
             "+20 tap " + kStageButton + "\n" +             // no next button on a bonus level: nothing
             "+450 tap " + reward_taps::kNoThanks + "\n" +  // the countdown and the interstitial are over
             "+90 tap " + reward_taps::kFinish + "\n");
  const ProgramRun run = Play(script, 1360, "--assets " + assets.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string log = Log();
  const std::string reports = Reports();
  EXPECT_EQ(Count(log, "nextStage"), 1) << log;
  EXPECT_NE(reports.find(R"("progression02":"Level_0","progression03":"Count_0")"), std::string::npos) << reports;
  EXPECT_NE(reports.find(R"("progression01":"BonusLvls","progression02":"BonusLevel_1"})"), std::string::npos)
      << reports;
  EXPECT_NE(reports.find(R"("progression01":"BonusLvls","progression02":"level_1","score":)"), std::string::npos)
      << "the bonus level ended";
  EXPECT_NE(reports.find(R"("progression01":"RegularLvls","progression02":"Level_2"})"), std::string::npos)
      << "and the next one began";
  EXPECT_EQ(SavedLevel(), 2);
}

TEST_F(LevelLoopTest, AFaultyInputScriptIsRefusedWithItsFileAndLine) {
  const auto script = Script("40 tap 0.5 0.5\n50 poke 0.5 0.5\n");
  const ProgramRun run = Play(script, 10);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find(script.string() + ":2: unknown action \"poke\""), std::string::npos) << run.output;
  const ProgramRun backwards = Play(Script("40 tap 0.5 0.5\n30 tap 0.5 0.5\n"), 10);
  EXPECT_EQ(backwards.exitCode, 2);
  EXPECT_NE(backwards.output.find(":2: frame 30 comes before"), std::string::npos) << backwards.output;
  const ProgramRun outside = Play(Script("40 tap 1.5 0.5\n"), 10);
  EXPECT_EQ(outside.exitCode, 2);
}

}  // namespace
