// A session recorded in one world and replayed in another: the game sees the same frame times,
// input, clock readings, random numbers and save, frame by frame; a replay that reads the clock
// elsewhere than the session did says so and stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/session_recorder.h"
#include "engine/platform/session_replay.h"
#include "engine/store/store.h"
#include "tests/support/test_world.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// What the game saw, one line per frame; the clock is read in the frames asked for.
class Witness final : public Behaviour {
 public:
  // Frame numbers in which Update reads the clock, first as UTC and then as local time. A replay
  // given other numbers than the session had makes the clock readings drift.
  std::set<long> clockFrames;
  std::vector<std::string>* trace = nullptr;

  void Start() override {
    std::ostringstream line;
    // Asks for three keys: two the session has saved and "gone", which it has not, so an absent
    // key has to survive the recording too.
    line << "start level=" << Prefs::GetInt("level", -1) << " name=" << Prefs::GetString("name", "?")
         << " has(gone)=" << Prefs::HasKey("gone");
    trace->push_back(line.str());
  }
  void Update() override {
    const InputFrame& in = Input::frame();
    std::ostringstream line;
    // Nine significant digits tell any two different floats apart, so equal trace lines mean equal
    // frame times and pointer positions.
    line.precision(9);
    line << Time::frameCount() << " dt=" << Time::unscaledDeltaTime() << " p=" << in.pointer.x << "," << in.pointer.y
         << " " << in.pressed << in.held << in.released << " touches=" << in.touches.size();
    for (const Touch& t : in.touches) line << " " << t.fingerId << ":" << static_cast<int>(t.phase);
    // One draw in each frame: a wrong seed, or one draw too many, shows in the trace from that
    // frame on.
    line << " r=" << Random::Range(0, 1000000);
    if (clockFrames.count(static_cast<long>(Time::frameCount())))
      line << " utc=" << Clock::ToUnixMillis(Clock::UtcNow()) << " local=" << Clock::ToUnixMillis(Clock::Now());
    if (Time::frameCount() == 20) Prefs::SetInt("level", 7);
    trace->push_back(line.str());
  }
  // The quit reads the clock once more after the last frame, and that reading counts as made in
  // the last frame that ran.
  void OnApplicationQuit() override {
    trace->push_back("quit utc=" + std::to_string(Clock::ToUnixMillis(Clock::UtcNow())));
  }
};

// Frame times that change now and then, as a window's do.
float FrameSeconds(long frame) { return frame % 10 == 0 ? 2.0f / 60.0f : 1.0f / 60.0f; }

class SessionRecordReplayTest : public ::testing::Test {
 protected:
  SessionRecordReplayTest() {
    // The process id keeps test programs that run at the same time from writing to one file.
    file = (fs::temp_directory_path() / ("barber-session-" + std::to_string(::getpid()) + ".rec")).string();
  }
  ~SessionRecordReplayTest() override { fs::remove(file); }

  static SessionHeader Header() {
    SessionHeader h;
    h.build = "test";
    h.screenWidth = 540;
    h.screenHeight = 960;
    h.seed = 1234;
    h.mode = "test";
    return h;
  }
  static void AddWitness(std::vector<std::string>& trace, std::set<long> clockFrames) {
    auto* w = GameObject::Create("witness")->AddComponent<Witness>();
    // Start writes through trace without a null check, so it is set here, before the first frame
    // runs. The vector belongs to the fixture and outlives the world.
    w->trace = &trace;
    w->clockFrames = std::move(clockFrames);
  }

  // Records kFrames frames of a press, a drag and a release, from a save that holds a level.
  void Record() {
    testing_support::TestWorld world(WorldOptions{.fixedFrameTime = 0.0f});
    // Written before the recorder starts, so this is the save the session finds. Start prints
    // level 3, and Update changes it to 7 in frame 20.
    Prefs::SetInt("level", 3);
    Prefs::SetString("name", "Ann Lee");
    Prefs::SetString("unread", "never looked at");
    auto recorder = SessionRecorder::Start(file, Header());
    ASSERT_TRUE(recorder) << recorder.error();
    // Replay() makes no such call itself: the seed has to come out of the recording for the r=
    // values to match.
    Random::InitState(Header().seed);
    (*recorder)->Attach(world.world());
    AddWitness(recorded, {1, 5, 19, 30});
    // The whole gesture is scripted before the first frame runs: two idles, a press, twelve moves
    // that end at (190, 188), and a release.
    world.input().Idle();
    world.input().Idle();
    world.input().Press({100, 200});
    for (int i = 1; i <= 12; ++i) world.input().MoveTo({100.0f + 7.5f * i, 200.0f - i});
    world.input().Release();
    for (long frame = 1; frame <= kFrames; ++frame) world.world().RunFrame(FrameSeconds(frame));
    // Quit comes before Finish, so that the clock reading made by OnApplicationQuit still reaches
    // the recording.
    world.world().Quit();
    (*recorder)->Finish();
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_TRUE(world.NoErrors());
  }

  // Replays the file into a fresh world, running its frames until it is done (or `stopAfter`
  // frames), then quits.
  std::shared_ptr<SessionReplay> Replay(std::set<long> clockFrames, long stopAfter = kFrames) {
    auto loaded = LoadSessionRecording(file);
    EXPECT_TRUE(loaded) << loaded.error();
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load returns null
    // and the tests check for it.
    if (!loaded) return nullptr;
    testing_support::TestWorld world(WorldOptions{.fixedFrameTime = 0.0f});
    auto replay = SessionReplay::Create(std::move(loaded.value()));
    replay->Attach(world.world());
    AddWitness(replayed, std::move(clockFrames));
    while (!replay->done() && replay->framesRun() < stopAfter) world.world().RunFrame(replay->NextFrameSeconds());
    world.world().Quit();
    // True when every recorded frame has run. A replay stopped at 25 of 40 frames passes false,
    // and so does one that drifted in frame 18.
    replay->Finish(replay->framesRun() >= replay->recording().frames);
    // Read while the replay's world still exists, and kept in the fixture for the test to check.
    savedLevel = Prefs::GetInt("level");
    unreadKey = Prefs::HasKey("unread");
    return replay;
  }

  static constexpr long kFrames = 40;
  std::string file;
  std::vector<std::string> recorded, replayed;
  int savedLevel = 0;
  // This and savedLevel start with values the test does not expect, so a replay that never reaches
  // its end cannot pass by accident.
  bool unreadKey = true;
};

TEST_F(SessionRecordReplayTest, TheReplaySeesWhatTheSessionSawFrameByFrame) {
  Record();
  auto replay = Replay({1, 5, 19, 30});
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->drift(), "");
  EXPECT_EQ(replay->framesRun(), kFrames);
  // Both traces hold the start line, 40 frames and the quit, 42 lines in all. Equal sizes are
  // asserted first because the loop indexes both.
  ASSERT_EQ(replayed.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); ++i) EXPECT_EQ(replayed[i], recorded[i]);
  EXPECT_EQ(savedLevel, 7) << "the save started as the session found it";
  EXPECT_FALSE(unreadKey) << "keys the session never looked at are not in the recording";
}

TEST_F(SessionRecordReplayTest, AGameThatReadsTheClockElsewhereIsCaughtInThatFrame) {
  Record();
  {
    // Frame 18 takes the place of 19. The readings of frames 1 and 5 match, and the one in 18
    // meets a recorded entry that belongs to 19.
    auto replay = Replay({1, 5, 18, 30});
    ASSERT_TRUE(replay);
    EXPECT_NE(replay->drift().find("the game read the clock in frame 18; the session read it next in frame 19"),
              std::string::npos)
        << replay->drift();
    EXPECT_EQ(replay->framesRun(), 18) << "the replay stops at the end of the frame that drifted";
  }
  replayed.clear();
  // Leaving out frame 30 goes unnoticed at first, as the check happens when the game reads the
  // clock. The next read is the quit's, in frame 40, while the recording still waits at frame 30.
  auto fewer = Replay({1, 5, 19});
  ASSERT_TRUE(fewer);
  EXPECT_NE(fewer->drift().find("the game read the clock in frame 40; the session read it next in frame 30"),
            std::string::npos)
      << "the quit's reading is the first that comes where the session's did not: " << fewer->drift();
}

TEST_F(SessionRecordReplayTest, AReplayStoppedBeforeTheEndQuitsWithoutDrifting) {
  Record();
  auto replay = Replay({1, 5, 19, 30}, 25);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->drift(), "") << "the session never quit in frame 25, so its clock says nothing there";
  EXPECT_EQ(replayed.back().substr(0, 9), "quit utc=");
  ASSERT_EQ(replayed.size(), 27u);  // the start, 25 frames and the quit
  // The last line is left out: at index 26 the replay has its quit, while the session has frame
  // 26.
  for (size_t i = 0; i + 1 < replayed.size(); ++i) EXPECT_EQ(replayed[i], recorded[i]);
}

TEST_F(SessionRecordReplayTest, TheRecordingIsSmallAndWrittenAsTheSessionGoes) {
  testing_support::TestWorld world;
  auto recorder = SessionRecorder::Start(file, Header());
  ASSERT_TRUE(recorder) << recorder.error();
  (*recorder)->Attach(world.world());
  world.Step(100);
  const auto before = fs::file_size(file);
  world.input().Press({1, 2});
  world.Step(1);
  EXPECT_GT(fs::file_size(file), before) << "the press is on disk before the frame ends";
  // Equal counts show that no written bytes are still waiting in a buffer.
  EXPECT_EQ((*recorder)->bytesWritten(), fs::file_size(file));
  (*recorder)->Finish();
  auto loaded = LoadSessionRecording(file);
  ASSERT_TRUE(loaded) << loaded.error();
  // The 100 quiet steps and the one with the press. The quiet ones add no input entry, so a single
  // entry is expected below.
  EXPECT_EQ(loaded->frames, 101);
  EXPECT_EQ(loaded->frameTimes.size(), 1u) << "fixed frame times are one run";
  EXPECT_EQ(loaded->inputs.size(), 1u);
}

TEST_F(SessionRecordReplayTest, AFileThatCannotBeWrittenIsRefusedWithItsName) {
  auto missing = SessionRecorder::Start("/nonexistent-folder/x.rec", Header());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("/nonexistent-folder/x.rec: cannot write the session recording"), std::string::npos);
  // On Linux this device opens normally but refuses each write as if the disk were full. Start
  // therefore has to notice a failed write, not just a failed open.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
  auto full = SessionRecorder::Start("/dev/full", Header());
  ASSERT_FALSE(full);
  EXPECT_NE(full.error().find("/dev/full"), std::string::npos) << full.error();
}

}  // namespace
