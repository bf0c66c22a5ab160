// The committed recording of a full level (tests/data/full_level.rec) replays to the outcome
// committed with it: the saved record, the analytics lines and the last picture's checksum.
//
// Content and game changes that are meant to change the outcome need the pair made again:
//   bash scripts/regenerate-replay-fixture.sh
// (which runs this test with BARBER_REGENERATE_REPLAY_FIXTURE=1: it records
// tests/data/full_level.input.txt afresh and writes the recording and its outcome).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/json/json.h"
#include "tests/app/program_run.h"
#include "tests/app/session_outcome.h"

namespace fs = std::filesystem;
using namespace app_tests;

namespace {

const fs::path kData = BARBER_TEST_DATA_DIR;
const fs::path kScript = kData / "full_level.input.txt";
const fs::path kRecording = kData / "full_level.rec";
const fs::path kOutcome = kData / "full_level.outcome.json";
constexpr const char* kRegenerate =
    "\nIf the content or the game changed on purpose, make the committed recording and its outcome again:\n"
    "  bash scripts/regenerate-replay-fixture.sh\n"
    "and commit tests/data/full_level.rec and full_level.outcome.json with the change.";

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

engine::Json OutcomeJson(const SessionOutcome& o, long frames) {
  engine::Json j = engine::Json::object();
  j["frames"] = frames;
  j["record"] = o.record;
  j["recordBackup"] = o.recordBackup;
  j["analytics"] = o.analytics;
  j["screenshot"] = Hex(PictureChecksum(o));
  return j;
}

// The frame count the script asks for in its "# frames: N" line.
long ScriptFrames() {
  std::smatch m;
  const std::string text = ReadFile(kScript);
  return std::regex_search(text, m, std::regex("# frames: (\\d+)")) ? std::stol(m[1]) : 0;
}

void Regenerate(const TestFolder& folder) {
  const long frames = ScriptFrames();
  ASSERT_GT(frames, 0) << kScript << " needs a \"# frames: N\" line";
  const ProgramRun run =
      RunProgram("--headless --frames " + std::to_string(frames) + " --input-script " + kScript.string() +
                 " --record " + kRecording.string() + " --data-dir " + (folder / "recorded").string() +
                 " --screenshot " + (folder / "recorded.png").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ofstream(kOutcome) << OutcomeJson(ReadOutcome(folder / "recorded", folder / "recorded.png"), frames).dump(2)
                          << "\n";
}

TEST(CommittedReplay, TheRecordingOfAFullLevelReplaysToItsCommittedOutcome) {
  TestFolder folder("committed-replay");
  if (std::getenv("BARBER_REGENERATE_REPLAY_FIXTURE")) Regenerate(folder);

  const ProgramRun run =
      RunProgram("--replay " + kRecording.string() + " --headless --data-dir " + (folder / "replayed").string() +
                 " --screenshot " + (folder / "replayed.png").string());
  ASSERT_EQ(run.exitCode, 0) << run.output << kRegenerate;
  std::smatch frames;
  ASSERT_TRUE(std::regex_search(run.output, frames, std::regex(" (\\d+) of \\d+ frames"))) << run.output;

  const engine::Json expected = engine::Json::parse(ReadFile(kOutcome));
  const engine::Json got = OutcomeJson(ReadOutcome(folder / "replayed", folder / "replayed.png"), std::stol(frames[1]));
  for (const char* field : {"frames", "record", "recordBackup", "analytics", "screenshot"})
    EXPECT_EQ(got.at(field), expected.at(field))
        << "the replay's " << field << " is not the committed one" << kRegenerate;
  EXPECT_LT(fs::file_size(kRecording), 4096u) << "the committed recording should stay a few kilobytes";
}

}  // namespace
