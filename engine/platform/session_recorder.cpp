/*
 * Turns what the input, clock and save wrappers see into lines of one SessionWriter and sends them
 * to the file through Write. The descriptor doubles as the state: once fd_ is -1, the reporting
 * methods return without touching the writer. frame_ only rises, and each rise is passed to the
 * crash guard. Start must come before Attach, because the wrappers hold weak pointers to a
 * recorder that is already shared.
 */
#include "engine/platform/session_recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "engine/base/bit_cast.h"
#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/crash_guard.h"
#include "engine/platform/recording_store.h"
#include "engine/store/store.h"

namespace engine {
namespace {

constexpr mode_t kRecordingFileMode = 0644;

int64_t Nanoseconds(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Between the world and the input source it had: each frame's time and input go to the recorder.
class RecordingInput final : public InputSource {
 public:
  RecordingInput(std::shared_ptr<InputSource> behind, std::weak_ptr<SessionRecorder> recorder)
      : behind_(std::move(behind)), recorder_(std::move(recorder)) {}

  // The source behind fills the frame first, so the recorder sees the same input the world will
  // use.
  void Poll(InputFrame& frame, const InputFrame& previous) override {
    if (behind_) behind_->Poll(frame, previous);
    if (auto recorder = recorder_.lock()) {
      const World& world = World::Current();
      recorder->OnFrameInput(static_cast<long>(world.frameCount()), world.unscaledDeltaTime(), previous, frame);
    }
  }

 private:
  std::shared_ptr<InputSource> behind_;
  std::weak_ptr<SessionRecorder> recorder_;
};

}  // namespace

Result<std::shared_ptr<SessionRecorder>> SessionRecorder::Start(const std::string& path, const SessionHeader& header) {
  using R = Result<std::shared_ptr<SessionRecorder>>;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kRecordingFileMode);
  if (fd < 0) return R::Fail(path + ": cannot write the session recording: " + std::strerror(errno));
  std::shared_ptr<SessionRecorder> recorder(new SessionRecorder(path, fd, header.utcOffsetSeconds));
  // attached_ is still false here, so a header that cannot be written is reported through the
  // result alone, without a log warning.
  if (!recorder->Write(recorder->writer_.Header(header)))
    return R::Fail(path + ": cannot write the session recording: " + recorder->writeError_);
  return recorder;
}

SessionRecorder::SessionRecorder(std::string path, int fd, int64_t utcOffsetSeconds)
    : path_(std::move(path)), fd_(fd), utcOffset_(utcOffsetSeconds) {}

SessionRecorder::~SessionRecorder() { Finish(); }

void SessionRecorder::Attach(World& world) {
  attached_ = true;
  std::weak_ptr<SessionRecorder> weak = weak_from_this();
  // The wrapper takes the world's present source as its inner one before replacing it, so input
  // keeps flowing through the chain.
  world.SetInputSource(std::make_shared<RecordingInput>(world.inputSource(), weak));
  Prefs::Use(std::make_shared<RecordingStore>(Prefs::Shared(), [weak](const SavedValue& value) {
    if (auto self = weak.lock()) self->OnSaveRead(value);
  }));
  Clock::Set(
      [weak] {
        // One system reading serves both the recording and the caller; a second call could return
        // a different time from the one recorded.
        const Clock::TimePoint utc = Clock::SystemUtcNow();
        if (auto self = weak.lock()) self->OnClockReading(utc);
        return utc;
      },
      [weak](Clock::TimePoint utc) {
        const std::chrono::seconds offset = Clock::SystemUtcOffset(utc);
        if (auto self = weak.lock()) self->OnUtcOffset(offset);
        return offset;
      });
}

void SessionRecorder::Finish() {
  if (fd_ < 0) return;
  // The session's last readings (its quit) belong to its last frame.
  Write(writer_.End(FrameNow()));
  // The descriptor is about to close and its number may be reused: the guard must not write to it.
  if (CrashGuard::Armed()) CrashGuard::Disarm();
  ::fsync(fd_);
  ::close(fd_);
  // A second call, such as the destructor's after an explicit Finish, stops at the check above.
  fd_ = -1;
  Clock::UseSystem();
}

// A reading may arrive before its frame's input is reported, or when no world exists. Taking the
// larger value keeps line frames from going back: with frame_ at 12 and no world, the result is
// 12.
long SessionRecorder::FrameNow() const {
  const long world = World::HasCurrent() ? static_cast<long>(World::Current().frameCount()) : 0;
  return std::max(frame_, world);
}

void SessionRecorder::ReachFrame(long frame) {
  if (frame <= frame_) return;
  frame_ = frame;
  CrashGuard::NoteFrame(frame);
}

bool SessionRecorder::Write(const std::string& lines) {
  if (fd_ < 0) return false;
  const char* data = lines.data();
  size_t left = lines.size();
  while (left > 0) {
    // write may take only part of the data, so the loop advances by what was accepted. A call
    // interrupted by a signal is simply repeated.
    const ssize_t n = ::write(fd_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The error text is copied before logging and closing, which may change errno.
      writeError_ = n < 0 ? std::strerror(errno) : "nothing was written";
      if (attached_)
        Log::Warning("recording: " + path_ + ": " + writeError_ + "; the rest of this session is not recorded");
      if (CrashGuard::Armed()) CrashGuard::Disarm();
      ::close(fd_);
      fd_ = -1;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
    bytes_ += static_cast<uint64_t>(n);
  }
  return true;
}

void SessionRecorder::OnFrameInput(long frame, float seconds, const InputFrame& previous, const InputFrame& input) {
  if (fd_ < 0) return;
  ReachFrame(frame);
  std::string lines;
  // A frame time is written only when its bits differ from the last one, so 600 frames of the same
  // length cost one line.
  if (!frameSeconds_ || BitCast<uint32_t>(*frameSeconds_) != BitCast<uint32_t>(seconds)) {
    frameSeconds_ = seconds;
    lines = writer_.FrameTime(frame, seconds);
  }
  lines += writer_.Input(frame, previous, input);
  // A quiet frame in a steady run leaves lines empty, and Write then succeeds without a system
  // call.
  Write(lines);
}

void SessionRecorder::OnClockReading(std::chrono::system_clock::time_point utc) {
  if (fd_ < 0) return;
  const long frame = FrameNow();
  ReachFrame(frame);
  Write(writer_.ClockReading(frame, Nanoseconds(utc)));
}

void SessionRecorder::OnUtcOffset(std::chrono::seconds offset) {
  // utcOffset_ starts at the header's value: after a header offset of 3600, readings of 3600 add
  // nothing and the first 7200 adds a line.
  if (fd_ < 0 || offset.count() == utcOffset_) return;
  utcOffset_ = offset.count();
  Write(writer_.UtcOffset(FrameNow(), utcOffset_));
}

void SessionRecorder::OnSaveRead(const SavedValue& value) {
  if (fd_ < 0) return;
  const long frame = FrameNow();
  ReachFrame(frame);
  Write(writer_.Saved(frame, value));
}

}  // namespace engine
