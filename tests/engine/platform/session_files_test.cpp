// Where recordings live: the last few sessions rotate, newest first; a failed session's copy
// beside the log never takes an existing name; the fault watch notices what counts as an error.
#include "engine/platform/session_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/fault_watch.h"
#include "engine/platform/timed_lines.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a data folder path of its own, named after the process and cleared before and
// after. The folder itself is not created here: Rotate has to manage without it, and tests that
// write into it directly make it first.
class SessionFilesTest : public ::testing::Test {
 protected:
  SessionFilesTest() {
    data = fs::temp_directory_path() / ("barber-files-" + std::to_string(::getpid()));
    fs::remove_all(data);
  }
  ~SessionFilesTest() override { fs::remove_all(data); }
  fs::path data;
};

TEST_F(SessionFilesTest, TheLastSessionsAreKeptNewestFirst) {
  // Five sessions with three kept: the last three end up as session.rec, session.1.rec and
  // session.2.rec, and sessions 1 and 2 are dropped.
  constexpr int kKept = 3;
  for (int session = 1; session <= 5; ++session) {
    auto path = SessionFiles::Rotate(data.string(), kKept);
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(*path, (data / "recordings" / "session.rec").string());
    EXPECT_FALSE(fs::exists(*path)) << "the new session starts a new file";
    // Rotate returns a path but makes no file there, so the session is written here to give the
    // next round something to move along.
    std::ofstream(*path) << "session " << session;
  }
  const fs::path folder = data / "recordings";
  EXPECT_EQ(ReadTextFile((folder / "session.rec").string()).value(), "session 5");
  EXPECT_EQ(ReadTextFile((folder / "session.1.rec").string()).value(), "session 4");
  EXPECT_EQ(ReadTextFile((folder / "session.2.rec").string()).value(), "session 3");
  EXPECT_FALSE(fs::exists(folder / "session.3.rec"));
  // Counting everything in the folder also catches a recording left under an unexpected name.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), kKept);
}

TEST_F(SessionFilesTest, AFolderThatCannotBeMadeIsNamed) {
  fs::create_directories(data);
  // A plain file already holds the name, so a folder cannot be created there.
  std::ofstream(data / "recordings") << "a file where the folder should be";
  auto path = SessionFiles::Rotate(data.string());
  ASSERT_FALSE(path);
  EXPECT_NE(path.error().find((data / "recordings").string()), std::string::npos) << path.error();
}

TEST_F(SessionFilesTest, AKeptCopyTakesANewNameBesideTheLog) {
  fs::create_directories(data);
  // The moment is fixed so that both FaultPath calls below start from the same name.
  const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));  // 2026-01-01
  const std::string first = SessionFiles::FaultPath(data.string(), at);
  EXPECT_EQ(first, (data / "fault-20260101-000000.rec").string());
  std::ofstream(data / "session.rec") << "the recording";
  ASSERT_TRUE(SessionFiles::Keep((data / "session.rec").string(), first));
  // The first name is now taken by the kept copy, so the same moment has to give another one.
  const std::string second = SessionFiles::FaultPath(data.string(), at);
  EXPECT_NE(second, first);
  ASSERT_TRUE(SessionFiles::Keep((data / "session.rec").string(), second));
  EXPECT_EQ(ReadTextFile(second).value(), "the recording");
  // The source is still there and readable; Keep refuses because the target exists, even when the
  // caller did not ask FaultPath for a free name.
  auto again = SessionFiles::Keep((data / "session.rec").string(), first);
  EXPECT_FALSE(again) << "a kept copy is never overwritten";
}

TEST(FaultWatch, ErrorLinesAndTaggedLinesCountWarningsDoNot) {
  struct Case {
    LogLevel level;
    const char* text;
    bool fault;
  };
  // An Error level counts whatever the text says. At other levels the tag must begin the line, and
  // colour markup in front of it does not hide it.
  const Case cases[] = {
      {LogLevel::Info, "[System] all is well", false},
      {LogLevel::Warning, "ads: no fill", false},
      {LogLevel::Info, "not [Error] at the start", false},
      {LogLevel::Error, "store: disk full", true},
      {LogLevel::Info, "[Error] the level list is empty", true},
      {LogLevel::Info, "<color=#FF0000>[Error] </color>in colour", true},
  };
  for (const Case& c : cases) {
    // A new watch for each case, because a fault noticed in one would still be set in the next.
    FaultWatch watch({"[Error] "});
    watch.Write(c.level, c.text);
    EXPECT_EQ(watch.faulted(), c.fault) << c.text;
  }
  // Without tags the level alone decides. The first fault is kept when a second arrives, and its
  // text is stored without the markup.
  FaultWatch watch;
  watch.Write(LogLevel::Error, "<b>first</b>");
  watch.Write(LogLevel::Error, "second");
  EXPECT_EQ(watch.firstFault(), "first");
}

}  // namespace
