// End to end: the real program, headless, driven only by scripted pointer input, furnishes the
// barbershop after the first level, dresses the next customer from the collection, and finds both
// again after a restart.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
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

// Where the player presses, as fractions of the window from its top left (the canvas is 1080 x
// 1920 around its centre: game/scenes/gameplay_windows.cpp, meta_scene_windows.cpp).
constexpr const char* kScene = "0.5 0.45";
constexpr const char* kStageButton = "0.5 0.906";
constexpr const char* kVideoOption = "0.806 0.885";      // the third card's buy button (330, -740)
constexpr const char* kCollection = "0.852 0.781";       // (380, -540)
constexpr const char* kMoneyVideo = "0.713 0.781";       // (230, -540)
constexpr const char* kRandom = "0.287 0.781";           // (-230, -540)
constexpr const char* kCollectionExit = "0.907 0.1875";  // (440, 600)
constexpr const char* kPlay = "0.5 0.896";               // (0, -760); the hint's build button sits there too
// The collection's six slots, three by two from the top left.
constexpr const char* kSlots[] = {"0.222 0.411", "0.5 0.411", "0.778 0.411", "0.222 0.568", "0.5 0.568", "0.778 0.568"};

class BarbershopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("barber-shop-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  ProgramRun Play(const std::string& script, int frames, const std::string& name) {
    const fs::path file = root / (name + ".txt");
    std::ofstream(file) << script;
    return RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " + file.string() +
                      " --data-dir " + (root / "data").string() + " --screenshot " + (root / (name + ".png")).string());
  }
  engine::Json Record() {
    auto store = engine::OpenSqliteStore((root / "data" / "store.sqlite").string());
    if (!store) {
      ADD_FAILURE() << store.error();
      return {};
    }
    return engine::Json::parse(store.value()->GetString("PlayerData"));
  }
  std::string Log() { return ReadFile(root / "data" / "barber.log"); }

  fs::path root;
};

// The last "customer dressed" line of a log.
std::string LastDressing(const std::string& log) {
  const size_t at = log.rfind("customer dressed:");
  return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
}

TEST_F(BarbershopTest, TheFirstFurnishingAndAChosenItemOutlastTheVisitAndARestart) {
  // From the photo to the next level: the photo shows 2.2 s, then the result; after "no, thanks"
  // the continue button pops in; the count then finishes and the window closes. The photo's
  // interstitial stands between the photo and the result for its 3 s.
  const std::string throughTheResult = reward_taps::ThroughTheResult();
  std::string script =
      std::string("# the first level (it pays 150), its single chest declined, then the barbershop\n") +
      "# opens before the second\n" + "40 tap " + kScene + "\n" + "+30 tap " + kStageButton + "\n" + throughTheResult +
      reward_taps::DeclineTheSingleChest() +
      "# with money enough, the first-purchase hint stands in the play button's place: follow\n" +
      "# it and buy the first furnishing for a video\n" + "+60 tap " + kPlay + "\n" + "+80 tap " + kVideoOption + "\n" +
      "# the collection: money for a video, a random mask, chosen\n" + "+420 tap " + kCollection + "\n" + "+30 tap " +
      kMoneyVideo + "\n" + "+330 tap " + kRandom + "\n";
  script += "+170 tap " + std::string(kSlots[0]) + "\n";
  for (int i = 1; i < 6; ++i) script += "+8 tap " + std::string(kSlots[i]) + "\n";
  script += std::string("+20 tap ") + kCollectionExit + "\n" +
            "# play the second level to the next; its key and the first make three: the chest room\n" + "+40 tap " +
            kPlay + "\n" + "+40 tap " + kStageButton + "\n" + throughTheResult + reward_taps::OpenThreeChests();
  const ProgramRun first = Play(script, 2560, "first");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const std::string log = Log();
  EXPECT_NE(log.find("MetaBuilder built Upgrade_BarberChair_Royal (barberChair)"), std::string::npos) << log;
  const engine::Json record = Record();
  EXPECT_EQ(record.at("upgradePairBarberChair").get<std::string>(), "Upgrade_BarberChair_Royal");
  // The second level is played without a cut: no star, a quarter of its stake. The chests pay
  // money (the first chests of a visit hold regular prizes).
  const engine::Json secondLevel =
      engine::Json::parse(std::ifstream(fs::path(BARBER_ASSETS_DIR) / "Levels/Level_02.json"));
  const int secondPay = secondLevel.at("Money").at("moneyForRound").get<int>() / 4;
  int chests = 0;
  const std::regex chest(R"(Chest\d gives Prizes/Coins_(\d+))");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), chest); it != std::sregex_iterator(); ++it)
    chests += std::stoi((*it)[1]);
  EXPECT_GT(chests, 0);
  EXPECT_EQ(record.at("money").get<int>(), 150 + 1500 - 50 + secondPay + chests)
      << "the first level's pay, the video's money less the random item, the second level's pay, the chests";
  const std::string mask = record.at("_maskAccessory").get<std::string>();
  ASSERT_TRUE(std::regex_match(mask, std::regex("Mask_[A-Za-z]+"))) << "a mask was chosen: \"" << mask << "\"";
  EXPECT_EQ(record.at("_unlockedAccessories").at("Opened").get<std::string>(), mask + " ")
      << "bought, chosen, saved without its dot";
  const std::string reports = ReadFile(root / "data" / "analytics.jsonl");
  ASSERT_NE(reports.find(R"("progression01":"RegularLvls","progression02":"Level_2"})"), std::string::npos)
      << "the second level was played to the next: " << reports;
  EXPECT_NE(LastDressing(log).find("mask " + mask), std::string::npos)
      << "the next level's customer wears it: " << LastDressing(log);
  EXPECT_EQ(record.at("level").get<int>(), 2);

  // A restart: the barbershop opens before the level again, with the chair, and the customer
  // comes wearing the mask.
  fs::remove(root / "data" / "barber.log");
  const ProgramRun second = Play("", 40, "second");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const std::string again = Log();
  EXPECT_NE(again.find("MetaBuilder rebuilt Upgrade_BarberChair_Royal (barberChair)"), std::string::npos) << again;
  EXPECT_NE(LastDressing(again).find("mask " + mask), std::string::npos) << LastDressing(again);
}

}  // namespace
