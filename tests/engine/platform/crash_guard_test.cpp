// A crash keeps the recording: in a child process that crashes with the guard armed, the
// recording gets its end line, a copy goes where it was asked and the message reaches stderr;
// the signal still ends the child as it would have.
#include "engine/platform/crash_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/platform/session_recording.h"
#include "engine/platform/timed_lines.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void OnSignalBefore(int) {
  constexpr char kText[] = "before\n";
  (void)!::write(STDERR_FILENO, kText, sizeof kText - 1);
  ::_exit(5);
}

class CrashGuardTest : public ::testing::Test {
 protected:
  CrashGuardTest() {
    folder = fs::temp_directory_path() / ("barber-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CrashGuardTest() override { fs::remove_all(folder); }

  // Raises `signal` in a child with the guard armed over a recording; returns how the child ended.
  // With `handlerBefore` the child has a handler of its own first, which writes "before" and exits 5.
  int CrashAChild(int signal, const std::string& keepPath, bool handlerBefore = false) {
    SessionWriter writer;
    SessionHeader h;
    h.build = "test";
    h.screenWidth = h.screenHeight = 1;
    h.mode = "test";
    const std::string start = writer.Header(h) + writer.FrameTime(1, 0.25f) + writer.ClockReading(7, 99);
    const fs::path recording = folder / "session.rec";
    std::ofstream(recording) << start;
    const fs::path errors = folder / "stderr.txt";
    const pid_t child = ::fork();
    if (child == 0) {
      const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(err, STDERR_FILENO);
      if (handlerBefore) std::signal(signal, OnSignalBefore);
      const int fd = ::open(recording.c_str(), O_WRONLY | O_APPEND);
      if (!CrashGuard::Arm({fd, recording.string(), keepPath, "kept at " + keepPath + "\n"})) ::_exit(3);
      CrashGuard::NoteFrame(12);
      CrashGuard::NoteFrame(9);  // never back
      ::raise(signal);
      ::_exit(4);  // not reached: the signal ends the child
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
  }

  fs::path folder;
};

TEST_F(CrashGuardTest, TheRecordingIsEndedAndKeptAndTheSignalStillEndsTheProgram) {
  const std::string keep = (folder / "fault.rec").string();
  const int status = CrashAChild(SIGABRT, keep);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGABRT);

  auto kept = LoadSessionRecording(keep);
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_TRUE(kept->ended);
  EXPECT_EQ(kept->frames, 12);
  EXPECT_EQ(kept->crashSignal, SIGABRT);
  EXPECT_EQ(ReadTextFile((folder / "stderr.txt").string()).value(), "kept at " + keep + "\n");
}

TEST_F(CrashGuardTest, WhereTheCopyCannotGoNothingIsSaidAndTheHandlerBeforeStillRuns) {
  const std::string keep = (folder / "no-such-folder" / "fault.rec").string();
  const int status = CrashAChild(SIGFPE, keep, true);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
  EXPECT_EQ(ReadTextFile((folder / "stderr.txt").string()).value(), "before\n");
  auto recording = LoadSessionRecording((folder / "session.rec").string());
  ASSERT_TRUE(recording) << recording.error();
  EXPECT_EQ(recording->crashSignal, SIGFPE) << "the recording itself still got its end line";
}

TEST(CrashGuard, DisarmingPutsTheHandlersBack) {
  struct sigaction before = {};
  ::sigaction(SIGSEGV, nullptr, &before);
  ASSERT_TRUE(CrashGuard::Arm({-1, "a", "b", "c"}));
  EXPECT_TRUE(CrashGuard::Armed());
  CrashGuard::Disarm();
  EXPECT_FALSE(CrashGuard::Armed());
  struct sigaction after = {};
  ::sigaction(SIGSEGV, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  EXPECT_FALSE(CrashGuard::Arm({-1, std::string(5000, 'x'), "b", "c"})) << "a path too long to prepare";
}

}  // namespace
