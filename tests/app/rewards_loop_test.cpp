// End to end: the real program, headless, driven only by scripted pointer input, plays three
// levels from a fresh data folder. The keys of the first two (one, then two) make three, so the
// second result opens the chest room, whose chests the player opens with them; the third result
// shows the lucky wheel, whose free spin the player takes; the barbershop then offers the wheel
// as well, spun for a rewarded video. What they gave is in the saved record.
//
// With BARBER_SCREENSHOT_DIR set, the run also leaves pictures of the chest room with its chests
// opened and of the wheel where it stopped, after the level and in the barbershop (the pictures in
// docs/screenshots/rewards/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "tests/app/program_run.h"
#include "tests/app/reward_taps.h"

namespace fs = std::filesystem;
using namespace app_tests;

namespace {

constexpr const char* kScene = "0.5 0.45";
constexpr const char* kStageButton = "0.5 0.906";
constexpr const char* kPlay = "0.5 0.896";           // the barbershop's play button
constexpr const char* kUpgradeExit = "0.935 0.693";  // its upgrade window's exit
constexpr const char* kWheelButton = "0.852 0.630";  // its wheel's button (canvas 380, -250)
constexpr const char* kWheelExit = "0.907 0.135";    // the wheel window's exit (canvas 440, 700)

// The photo and its interstitial (3 s) stand between the stage button and the result.

// The three levels, each ended by its photo; the level number of each result decides its rewards.
struct Script {
  std::string toTheChestRoom, toTheWheel, toTheBarbershopsWheel, all;
  int chestsOpenFrame = 0, wheelStoppedFrame = 0, barbershopsWheelStoppedFrame = 0, frames = 0;
};

int LastFrame(const std::string& lines) {
  int frame = 0;
  std::istringstream text(lines);
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line[0] == '#') continue;
    frame = line[0] == '+' ? frame + std::stoi(line.substr(1)) : std::stoi(line);
  }
  return frame;
}

Script ThreeLevels() {
  Script s;
  // The first visit to the barbershop, with the first level's pay, shows the first-purchase hint
  // in the play button's place: it opens the upgrades, which are left, and then play.
  const std::string first = std::string("40 tap ") + kScene + "\n+30 tap " + kStageButton + "\n" +
                            reward_taps::ThroughTheResult() + reward_taps::DeclineTheSingleChest() + "+60 tap " +
                            kPlay + "\n+80 tap " + kUpgradeExit + "\n+30 tap " + kPlay + "\n";
  const std::string second = std::string("+40 tap ") + kStageButton + "\n" + reward_taps::ThroughTheResult();
  s.toTheChestRoom = first + second + reward_taps::OpenThreeChests();
  s.chestsOpenFrame = LastFrame(first + second) + 60 + 10 + 10 + 50;  // the third chest has opened
  const std::string third =
      std::string("+60 tap ") + kPlay + "\n+40 tap " + kStageButton + "\n" + reward_taps::ThroughTheResult();
  s.toTheWheel = s.toTheChestRoom + third;
  s.wheelStoppedFrame = LastFrame(s.toTheWheel) + 60 + reward_taps::kSpinFrames - 10;
  // The barbershop after it offers the wheel too, its free spin used: a spin for a video. The
  // barbershop opens behind its interstitial (3 s), the photo's cool-down being over by now.
  s.toTheBarbershopsWheel =
      s.toTheWheel + reward_taps::SpinTheWheel() + "+240 tap " + kWheelButton + "\n" + reward_taps::SpinForAVideo();
  s.barbershopsWheelStoppedFrame = LastFrame(s.toTheBarbershopsWheel) - 10;
  s.all = s.toTheBarbershopsWheel + "+30 tap " + kWheelExit + "\n+40 tap " + kPlay + "\n";
  s.frames = LastFrame(s.all) + 40;
  return s;
}

class RewardsLoopTest : public ::testing::Test {
 protected:
  RewardsLoopTest() : root("rewards-loop") {
    // The levels pay nothing (the first pays its fixed 150), so the money saved is what the
    // rewards gave besides.
    fs::copy(BARBER_ASSETS_DIR, root / "assets", fs::copy_options::recursive);
    for (const char* level : {"Levels/Level_02.json", "Levels/Level_03.json"}) {
      const fs::path file = root / "assets" / level;
      engine::Json json = engine::Json::parse(std::ifstream(file));
      json["Money"]["moneyForRound"] = 0;
      std::ofstream(file) << json.dump(2);
    }
  }
  ProgramRun Play(const std::string& lines, int frames, const std::string& name, const std::string& shot = "") {
    std::ofstream(root / (name + ".txt")) << lines;
    return RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " +
                      (root / (name + ".txt")).string() + " --data-dir " + (root / name).string() + " --assets " +
                      (root / "assets").string() + (shot.empty() ? "" : " --screenshot " + shot));
  }
  std::shared_ptr<engine::KeyValueStore> Store(const std::string& name) {
    auto store = engine::OpenSqliteStore((root / name / "store.sqlite").string());
    EXPECT_TRUE(store) << store.error();
    return store ? std::move(store.value()) : nullptr;
  }

  TestFolder root;
};

// The money prizes a log names: "<Chest> gives Prizes/Coins_N" and "the wheel stops on segment i:
// Prizes/Coins_N".
int MoneyNamed(const std::string& log, const std::string& pattern, int& count) {
  int sum = 0;
  count = 0;
  const std::regex line(pattern + R"(Prizes/(\w+))");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
    ++count;
    const std::string prize = (*it)[1];
    if (prize.starts_with("Coins_")) sum += std::stoi(prize.substr(6));
  }
  return sum;
}

TEST_F(RewardsLoopTest, ThreeKeysOpenTheChestRoomTheThirdResultAndTheBarbershopSpinTheWheelAndTheRecordKeepsAll) {
  const Script script = ThreeLevels();
  const ProgramRun run = Play(script.all, script.frames, "play");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string log = ReadFile(root / "play" / "barber.log");
  EXPECT_NE(log.find("key++ = 3"), std::string::npos) << "two levels hold three keys";

  int chests = 0, spins = 0;
  const int fromChests = MoneyNamed(log, R"(Chest\d gives )", chests);
  const int fromWheel = MoneyNamed(log, R"(the wheel stops on segment \d: )", spins);
  EXPECT_EQ(chests, 3) << "each key opened a chest\n" << log;
  EXPECT_EQ(spins, 2) << "the free spin after the level, then one for a video in the barbershop\n" << log;
  const std::string reports = ReadFile(root / "play" / "analytics.jsonl");
  EXPECT_NE(reports.find(
                R"("video_ads_watch","params":{"ad_type":"rewarded","placement":"WheelOfFortune","result":"watched")"),
            std::string::npos)
      << reports;
  EXPECT_GT(fromChests, 0) << "the first chests of a visit hold money";
  EXPECT_NE(reports.find(R"("progression_start","params":{"progression01":"RegularLvls","progression02":"Level_3")"),
            std::string::npos)
      << "the fourth level began";

  auto store = Store("play");
  ASSERT_TRUE(store);
  const engine::Json record = engine::Json::parse(store->GetString("PlayerData"));
  EXPECT_EQ(record.at("level").get<int>(), 3);
  EXPECT_EQ(record.at("keys").get<int>(), 1) << "the chests used the three; the third level gave one";
  EXPECT_EQ(record.at("money").get<int>(), 150 + fromChests + fromWheel);
  EXPECT_EQ(store->GetInt("wheelIsActive"), 1) << "the barbershop offers the wheel from now on";
  EXPECT_FALSE(store->GetString("TimeH").empty()) << "the next free spin counts down";
  EXPECT_EQ(engine::Json::parse(store->GetString("TimeH")).at("hours").get<int>(), 11);
}

TEST_F(RewardsLoopTest, TheChestRoomAndTheWheelAsThePlayerSeesThem) {
  const char* folder = std::getenv("BARBER_SCREENSHOT_DIR");
  if (!folder) GTEST_SKIP() << "pictures only when BARBER_SCREENSHOT_DIR is set";
  const Script script = ThreeLevels();
  const fs::path chests = fs::path(folder) / "program_chest_room.png";
  const fs::path wheel = fs::path(folder) / "program_wheel.png";
  const fs::path barbershop = fs::path(folder) / "program_barbershop_wheel.png";
  ASSERT_EQ(Play(script.toTheChestRoom, script.chestsOpenFrame, "chests", chests.string()).exitCode, 0);
  ASSERT_EQ(
      Play(script.toTheWheel + reward_taps::SpinTheWheel(), script.wheelStoppedFrame, "wheel", wheel.string()).exitCode,
      0);
  ASSERT_EQ(Play(script.toTheBarbershopsWheel, script.barbershopsWheelStoppedFrame, "barbershop", barbershop.string())
                .exitCode,
            0);
  EXPECT_TRUE(fs::exists(chests));
  EXPECT_TRUE(fs::exists(wheel));
  EXPECT_TRUE(fs::exists(barbershop));
}

}  // namespace
