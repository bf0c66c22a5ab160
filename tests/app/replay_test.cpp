// End to end: sessions of the real program recorded and replayed headless. A replay gives the
// same saved record, analytics lines, log and last picture as the session; recordings from other
// content or another build, or that the game no longer follows, are refused or reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/json/json.h"
#include "tests/app/program_run.h"
#include "tests/app/reward_taps.h"
#include "tests/app/session_outcome.h"

namespace fs = std::filesystem;
using namespace app_tests;

namespace {

// Where the player presses, as fractions of the window (see level_loop_test.cpp).
constexpr const char* kScene = "0.5 0.45";
constexpr const char* kStageButton = "0.5 0.906";
constexpr const char* kPlay = "0.5 0.896";           // the barbershop's play button (canvas y -760)
constexpr const char* kUpgradeExit = "0.935 0.693";  // its upgrade window's exit (470, -370)

// A drag to and fro over the top of the customer's hair, one step a frame.
std::string Drag(const char* device, int steps, bool release = true) {
  std::string lines = "+15 down 0.30 0.22 " + std::string(device) + "\n";
  for (int i = 1; i <= steps; ++i) {
    const int along = (i / 10) % 2 == 0 ? i % 10 : 10 - i % 10;
    lines +=
        "+1 move " + std::to_string(0.30 + 0.04 * along) + " " + std::to_string(0.22 + 0.004 * i) + " " + device + "\n";
  }
  return release ? lines + "+1 up 0.5 0.5 " + device + "\n" : lines;
}

// The photo (shown 2.2 s) and its interstitial (3 s), the result window (no thanks; continue once the money is taken),
// the reward screens due after it, and back from the barbershop to the next level. On the first visit, with the first
// level's pay, the first-purchase hint stands in the play button's place: it opens the upgrades, which are left.
std::string FinishLevel(const std::string& rewards = "", bool firstVisit = false) {
  std::string lines = std::string("+20 tap ") + kStageButton + "\n" + reward_taps::ThroughTheResult() + rewards;
  if (firstVisit) lines += std::string("+60 tap ") + kPlay + "\n+80 tap " + kUpgradeExit + "\n";
  return lines + "+30 tap " + kPlay + "\n";
}

// Three levels, the first with a finger's haircut, and the fourth begun with the mouse: the last
// frame shows the customer, the scissors and the cut. After the first the single chest is
// declined, after the second the keys (one, then two) open three chests, after the third the
// wheel spins.
std::string FourLevels() {
  return std::string("40 tap ") + kScene + "\n" + Drag("finger", 20) +
         FinishLevel(reward_taps::DeclineTheSingleChest(), true) + FinishLevel(reward_taps::OpenThreeChests()) +
         FinishLevel(reward_taps::SpinTheWheel()) + Drag("mouse", 20, false);
}
constexpr int kFourLevelsFrames = 2240;

class ReplayTest : public ::testing::Test {
 protected:
  ReplayTest() : root(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  fs::path Script(const std::string& lines) {
    std::ofstream(root / "input.txt") << lines;
    return root / "input.txt";
  }
  ProgramRun Record(const std::string& script, int frames, const std::string& more = "") {
    return RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " + Script(script).string() +
                      " --record " + (root / "session.rec").string() + " --data-dir " + (root / "recorded").string() +
                      " --screenshot " + (root / "recorded.png").string() + " " + more);
  }
  ProgramRun Replay(const std::string& more = "") {
    return RunProgram("--replay " + (root / "session.rec").string() + " --headless --data-dir " +
                      (root / "replayed").string() + " --screenshot " + (root / "replayed.png").string() + " " + more);
  }
  fs::path CopyOfTheAssets() {
    fs::copy(BARBER_ASSETS_DIR, root / "assets", fs::copy_options::recursive);
    return root / "assets";
  }

  TestFolder root;
};

TEST_F(ReplayTest, AReplayOfAFewLevelsGivesTheSameSaveAnalyticsLogAndPicture) {
  const ProgramRun recorded = Record(FourLevels(), kFourLevelsFrames);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const ProgramRun replayed = Replay();
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  EXPECT_NE(replayed.output.find("of " + std::to_string(kFourLevelsFrames) + " frames"), std::string::npos)
      << replayed.output;

  const SessionOutcome session = ReadOutcome(root / "recorded", root / "recorded.png");
  const SessionOutcome replay = ReadOutcome(root / "replayed", root / "replayed.png");
  EXPECT_EQ(engine::Json::parse(session.record).at("level").get<int>(), 3) << "three levels were played";
  EXPECT_EQ(replay.record, session.record);
  EXPECT_EQ(replay.recordBackup, session.recordBackup);
  ASSERT_GE(session.analytics.size(), 6u);
  EXPECT_EQ(replay.analytics, session.analytics);
  EXPECT_EQ(ReadFile(root / "replayed" / "barber.log"), ReadFile(root / "recorded" / "barber.log"));
  ASSERT_EQ(replay.width, session.width);
  ASSERT_EQ(replay.height, session.height);
  EXPECT_EQ(DifferingPixels(replay, session), 0u) << "the last frames differ";
  // Idle frames cost nothing: four levels of taps and strokes stay within a few kilobytes.
  EXPECT_LT(fs::file_size(root / "session.rec"), 8192u) << ReadFile(root / "session.rec");
}

TEST_F(ReplayTest, ASessionInAWindowReplaysHeadlessToTheSamePicture) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // In a window nobody closes the ads and the consent dialog for the player; the replay keeps that.
  const std::string script = std::string("40 tap ") + kScene + "\n" + Drag("mouse", 10, false);
  const ProgramRun recorded = RunProgram(
      "--frames 90 --input-script " + Script(script).string() + " --record " + (root / "session.rec").string() +
          " --data-dir " + (root / "recorded").string() + " --screenshot " + (root / "recorded.png").string(),
      "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  EXPECT_NE(ReadFile(root / "session.rec").find(" unattended 0\n"), std::string::npos);
  const ProgramRun replayed = Replay();
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  const SessionOutcome session = ReadOutcome(root / "recorded", root / "recorded.png");
  const SessionOutcome replay = ReadOutcome(root / "replayed", root / "replayed.png");
  EXPECT_EQ(DifferingPixels(replay, session), 0u);
  EXPECT_EQ(ReadFile(root / "replayed" / "barber.log"), ReadFile(root / "recorded" / "barber.log"));
}

TEST_F(ReplayTest, ARecordingOfOtherContentOrAnotherBuildIsRefusedWithWhatDiffers) {
  const fs::path assets = CopyOfTheAssets();
  const ProgramRun recorded = Record("", 3, "--assets " + assets.string());
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;

  {
    std::ofstream(assets / "Levels" / "Level_02.json", std::ios::app) << " ";
    const ProgramRun replayed = Replay("--assets " + assets.string());
    EXPECT_EQ(replayed.exitCode, 2);
    EXPECT_NE(replayed.output.find((root / "session.rec").string() + ": recorded on other content: Levels differs in " +
                                   assets.string()),
              std::string::npos)
        << replayed.output;
    EXPECT_FALSE(fs::exists(root / "replayed" / "store.sqlite")) << "nothing ran";
  }
  {
    std::string text = ReadFile(root / "session.rec");
    const size_t build = text.find(" build ");
    text.replace(build, text.find('\n', build) - build, " build 0.0.1 Elsewhere");
    std::ofstream(root / "session.rec") << text;
    const ProgramRun replayed = Replay();
    EXPECT_EQ(replayed.exitCode, 2);
    EXPECT_NE(replayed.output.find("recorded by barber 0.0.1 Elsewhere; this is barber "), std::string::npos)
        << replayed.output;
  }
}

TEST_F(ReplayTest, AReplayNeverTouchesASaveAndSaysWhenTheGameGoesDifferently) {
  ASSERT_EQ(Record("40 tap 0.5 0.45\n", 60).exitCode, 0);
  // A data folder with a save in it is not a replay's.
  const ProgramRun intoASave = RunProgram("--replay " + (root / "session.rec").string() + " --headless --data-dir " +
                                          (root / "recorded").string());
  EXPECT_EQ(intoASave.exitCode, 2);
  EXPECT_NE(intoASave.output.find("holds a save"), std::string::npos) << intoASave.output;

  // The session read the clock once more than the game will.
  std::string text = ReadFile(root / "session.rec");
  text.insert(text.rfind("+0 end"), "+0 clock 1\n");
  std::ofstream(root / "session.rec") << text;
  const ProgramRun replayed = Replay();
  EXPECT_EQ(replayed.exitCode, 1);
  EXPECT_NE(replayed.output.find("drifted from the recording: the session read the clock 1 more time"),
            std::string::npos)
      << replayed.output;
}

TEST_F(ReplayTest, EverySessionIsRecordedAndOneThatLogsAnErrorIsKeptBesideTheLog) {
  const ProgramRun plain = RunProgram("--headless --frames 3 --data-dir " + (root / "plain").string());
  ASSERT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_TRUE(fs::exists(root / "plain" / "recordings" / "session.rec"));
  EXPECT_EQ(plain.output.find("kept at"), std::string::npos) << plain.output;

  // A save that cannot be written: on a first start the disk fills up once the store file exists
  // (its creation is the first 20 or so changes), so the game's first saves fail.
  const fs::path data = root / "faulty";
  const ProgramRun faulty =
      RunProgram("--headless --frames 3 --data-dir " + data.string(), "env BARBER_STORE_FAULTS=full@25");
  ASSERT_EQ(faulty.exitCode, 0) << "if the store's creation now takes more changes, raise the plan's number\n"
                                << faulty.output;

  fs::path kept;
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().starts_with("fault-")) kept = entry.path();
  ASSERT_FALSE(kept.empty()) << faulty.output;
  EXPECT_NE(faulty.output.find("this session logged an error ("), std::string::npos) << faulty.output;
  EXPECT_NE(faulty.output.find("kept at " + fs::absolute(kept).lexically_normal().string()), std::string::npos)
      << faulty.output;
  EXPECT_NE(ReadFile(data / "barber.log").find("recording: this session's recording is kept at"), std::string::npos);
  EXPECT_EQ(ReadFile(kept), ReadFile(data / "recordings" / "session.rec"));

  const ProgramRun replayed =
      RunProgram("--replay " + kept.string() + " --headless --data-dir " + (root / "replayed").string());
  EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
}

}  // namespace
