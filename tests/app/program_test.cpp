// End-to-end runs of the real program: what it prints, writes to its data folder and draws.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/program_run.h"

namespace fs = std::filesystem;

namespace {

using app_tests::ProgramRun;
using app_tests::ReadFile;
using app_tests::RunProgram;

// The exit status of a program ended by the store's fault plan (engine/store/fault_injection.h).
constexpr int kKilledByPlan = 86;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = fs::temp_directory_path() / ("barber-e2e-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data);
  }
  void TearDown() override { fs::remove_all(data); }
  std::string DataArg() const { return "--data-dir " + data.string(); }
  fs::path data;
};

TEST_F(ProgramTest, HelpListsTheOptionsAndBadOptionsAreRefused) {
  ProgramRun help = RunProgram("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* option : {"--headless", "--frames", "--screenshot", "--data-dir", "--version"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
  ProgramRun bad = RunProgram("--frames many");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("--frames"), std::string::npos);
}

TEST_F(ProgramTest, HeadlessRunStartsTheGameplaySceneAndLogsTheFramework) {
  ProgramRun r = RunProgram("--headless --frames 60 " + DataArg());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::string log = ReadFile(data / "barber.log");
  EXPECT_NE(log.find("GameManager initialized"), std::string::npos) << log;
  EXPECT_NE(log.find("UIController windows loaded"), std::string::npos) << log;
  EXPECT_EQ(log.find("<color="), std::string::npos) << "markup is stripped in the log file";
  EXPECT_TRUE(fs::exists(data / "store.sqlite"));
}

TEST_F(ProgramTest, TheTimeToTheFirstFrameIsPrintedOnce) {
  ProgramRun r = RunProgram("--headless --frames 3 " + DataArg());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string line = "first frame shown ";
  const size_t at = r.output.find(line);
  ASSERT_NE(at, std::string::npos) << r.output;
  EXPECT_GT(std::atof(r.output.c_str() + at + line.size()), 0.0) << r.output;
  EXPECT_EQ(r.output.find(line, at + 1), std::string::npos) << "only for the first frame";
}

TEST_F(ProgramTest, ADamagedStoreIsReportedAndLeftUntouched) {
  fs::create_directories(data);
  const std::string junk = "this is not a database, it is a letter to the player";
  std::ofstream(data / "store.sqlite", std::ios::binary) << junk;
  ProgramRun r = RunProgram("--headless --frames 5 " + DataArg());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find((data / "store.sqlite").string()), std::string::npos) << r.output;
  EXPECT_EQ(ReadFile(data / "store.sqlite"), junk);
  // Said where a player who only saw the window close can find it, too.
  EXPECT_NE(ReadFile(data / "barber.log").find("not a store file"), std::string::npos);
}

// The store's fault-injection hook ends the real program just before its Nth change to the store
// file: here once while the file is being created and once at the record's first commit (a first
// start makes 35 changes). The tests of test_engine_store and test_game kill at every change.
TEST_F(ProgramTest, AFirstStartKilledAtAWriteLeavesAStoreTheNextStartTakes) {
  for (int change : {4, 33}) {
    fs::remove_all(data);
    ProgramRun killed =
        RunProgram("--headless --frames 5 " + DataArg(), "env BARBER_STORE_FAULTS=kill@" + std::to_string(change));
    ASSERT_EQ(killed.exitCode, kKilledByPlan) << "change " << change << ":\n" << killed.output;
    ProgramRun next = RunProgram("--headless --frames 5 " + DataArg());
    EXPECT_EQ(next.exitCode, 0) << "change " << change << ":\n" << next.output;
  }
}

TEST_F(ProgramTest, ContentFaultsStopTheGameWithTheContentChecksMessages) {
  const fs::path assets = data / "assets";
  fs::create_directories(data);
  fs::copy(BARBER_ASSETS_DIR, assets, fs::copy_options::recursive);
  std::ofstream(assets / "LevelLists" / "Main.json") << R"({"configs": []})";
  ProgramRun r = RunProgram("--headless --frames 5 --assets " + assets.string() + " " + DataArg());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("Main.json: the level list is empty"), std::string::npos) << r.output;
  EXPECT_NE(ReadFile(data / "barber.log").find("Main.json: the level list is empty"), std::string::npos);
  EXPECT_FALSE(fs::exists(data / "store.sqlite")) << "nothing is saved from a game that did not start";
}

TEST_F(ProgramTest, DemoScreenshotIsTheSameWithAndWithoutADisplay) {
  fs::create_directories(data);
  fs::path headless = data / "headless.png";
  ProgramRun r = RunProgram("--demo --headless --frames 120 --screenshot " + headless.string() + " " + DataArg());
  ASSERT_EQ(r.exitCode, 0) << r.output;
  std::string picture = ReadFile(headless);
  ASSERT_GT(picture.size(), 1000u);
  EXPECT_EQ(picture.substr(1, 3), "PNG");

  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path windowed = data / "windowed.png";
  // The X libraries keep a few allocations to the end; they are not the program's leaks.
  ProgramRun x = RunProgram("--demo --frames 120 --screenshot " + windowed.string() + " " + DataArg(),
                            "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a");
  ASSERT_EQ(x.exitCode, 0) << x.output;
  EXPECT_EQ(ReadFile(windowed), picture);
}

TEST_F(ProgramTest, ContentCheckPassesOnTheShippedAssets) {
  ProgramRun r = RunProgram("--check-content");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("no faults"), std::string::npos) << r.output;
}

}  // namespace
