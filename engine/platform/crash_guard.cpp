/*
 * Saves a session recording from inside a signal handler, then passes the signal on. Arm copies
 * the plan into static storage and installs OnCrash, keeping the earlier handlers; NoteFrame
 * updates the frame number while the program runs; Disarm puts the earlier handlers back. The
 * armed flag is the gate they share: whoever exchanges it to false does the work, so the end line
 * is written at most once per Arm.
 */
#include "engine/platform/crash_guard.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/base/static_registry.h"
#include "engine/platform/session_recording.h"

namespace engine::CrashGuard {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr size_t kPathRoom = 4096;
constexpr size_t kMessageRoom = 2 * kPathRoom;
constexpr size_t kCopyChunk = 4096;
constexpr mode_t kKeptFileMode = 0644;

// Plain arrays and lock-free atomics only: the handler reads them.
struct State {
  std::atomic<bool> armed{false};
  std::atomic<long> frame{0};
  // Borrowed from the plan: it is written and synced here, but never closed.
  int fd = -1;
  char recordingPath[kPathRoom] = {};
  char keepPath[kPathRoom] = {};
  char message[kMessageRoom] = {};
  size_t messageLength = 0;
  // Runs parallel to kSignals: entry i is the action that kSignals[i] had before Arm.
  struct sigaction previous[kSignalCount] = {};
};
State g_state;

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part, say 3 of 5 bytes, and the loop goes on with the other 2. A
    // result of zero counts as failure, or the loop might never end.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool CopyFile(const char* from, const char* to) {
  const int in = ::open(from, O_RDONLY);
  if (in < 0) return false;
  // O_EXCL makes an existing file at the target a failure, so an earlier kept recording is not
  // overwritten.
  const int out = ::open(to, O_WRONLY | O_CREAT | O_EXCL, kKeptFileMode);
  bool ok = out >= 0;
  char chunk[kCopyChunk];
  while (ok) {
    const ssize_t n = ::read(in, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Zero is the end of the file and means success; a negative result is a read error.
      ok = n == 0;
      break;
    }
    ok = WriteAll(out, chunk, static_cast<size_t>(n));
  }
  if (out >= 0) ::close(out);
  ::close(in);
  return ok;
}

void OnCrash(int signal) {
  // The calls below may change errno, which the interrupted code or the next handler may still
  // look at.
  const int savedErrno = errno;
  if (g_state.armed.exchange(false)) {
    char line[kCrashEndLineSize];
    const size_t length = FormatCrashEndLine(g_state.frame.load(), signal, line);
    WriteAll(g_state.fd, line, length);
    ::fsync(g_state.fd);
    // The end line is written and synced before this, so a byte copy contains it too. A link
    // cannot cross file systems, hence the fallback; the message is written only if one of the two
    // worked.
    if (::link(g_state.recordingPath, g_state.keepPath) == 0 || CopyFile(g_state.recordingPath, g_state.keepPath))
      WriteAll(STDERR_FILENO, g_state.message, g_state.messageLength);
  }
  // On to what would have happened without us: the handler before ours, or the default.
  for (size_t i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] != signal) continue;
    struct sigaction next = g_state.previous[i];
    // With the signal ignored, the raise below would simply return and the program would run on
    // after the crash.
    if (next.sa_handler == SIG_IGN) next.sa_handler = SIG_DFL;
    ::sigaction(signal, &next, nullptr);
  }
  errno = savedErrno;
  ::raise(signal);
}

bool CopyInto(char* room, size_t size, const std::string& text) {
  // The terminator needs room too: 4096 bytes hold at most 4095 characters.
  if (text.size() + 1 > size) return false;
  std::memcpy(room, text.c_str(), text.size() + 1);
  return true;
}

const bool kRegistered = StaticRegistry::Register("engine.CrashGuard", [] { Disarm(); });

}  // namespace

Status Arm(const Plan& plan) {
  (void)kRegistered;
  // Arming twice without this would save OnCrash as its own previous handler, and the re-raise
  // would then come back to it endlessly.
  Disarm();
  if (!CopyInto(g_state.recordingPath, kPathRoom, plan.recordingPath) ||
      !CopyInto(g_state.keepPath, kPathRoom, plan.keepPath) || !CopyInto(g_state.message, kMessageRoom, plan.message))
    return Status::Fail(plan.keepPath + ": the path is too long to keep a recording there on a crash");
  g_state.messageLength = plan.message.size();
  g_state.fd = plan.recordingFd;
  g_state.frame = 0;
  struct sigaction action = {};
  action.sa_handler = OnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_NODEFER;  // the re-raise at its end reaches the handler restored before it
  for (size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &action, &g_state.previous[i]);
  // Set last, once everything the handler reads is in place; a signal before this only gets passed
  // on.
  g_state.armed = true;
  return Status::Ok();
}

void NoteFrame(long frame) {
  long seen = g_state.frame.load();
  // Only ever raises the number: 7 after 9 leaves 9. A failed exchange reloads seen, so the loop
  // also ends when another thread has stored a higher frame.
  while (frame > seen && !g_state.frame.compare_exchange_weak(seen, frame)) {
  }
}

void Disarm() {
  if (!g_state.armed.exchange(false)) return;
  for (size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &g_state.previous[i], nullptr);
  g_state.fd = -1;
}

bool Armed() { return g_state.armed; }

}  // namespace engine::CrashGuard
