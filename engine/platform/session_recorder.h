#pragma once
// Records the running session (the format: session_recording.h) into a file as it goes. Each line
// is written the moment it is known, so a crash or a kill loses nothing the session did before.
//
// Attach() puts the recorder in three places: between the world and its input source (each
// frame's time and input), in front of the UTC clock (every reading, and local time's offset when
// it changes) and between the game and its save (what each key held when first looked at:
// recording_store.h). Finish() writes the end line and gives the clock back to the system.
//
// Lifetime: made by Start() and owned through shared pointers. What it puts in place holds it
// weakly and passes everything through, unrecorded, once it is gone or finished. A write that
// fails (a full disk) stops the recording with a warning; the session goes on.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/result.h"
#include "engine/core/input.h"
#include "engine/platform/session_recording.h"

namespace engine {

class World;

class SessionRecorder : public std::enable_shared_from_this<SessionRecorder> {
 public:
  // Creates (or empties) the file and writes the header; the fault names the file.
  static Result<std::shared_ptr<SessionRecorder>> Start(const std::string& path, const SessionHeader& header);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Puts the recorder in front of the world's input source, the clock and the save (Prefs).
  void Attach(World& world);
  // The end line; the clock back to the system. Safe to call twice.
  void Finish();

  // --- state
  const std::string& path() const { return path_; }
  // The open file, for the crash guard's end line; -1 once finished.
  int fileDescriptor() const { return fd_; }
  // The latest frame the session reached.
  long frame() const { return frame_; }
  uint64_t bytesWritten() const { return bytes_; }
  bool recording() const { return fd_ >= 0; }

  // --- what the pieces put in place report
  void OnFrameInput(long frame, float seconds, const InputFrame& previous, const InputFrame& input);
  void OnClockReading(std::chrono::system_clock::time_point utc);
  void OnUtcOffset(std::chrono::seconds offset);
  void OnSaveRead(const SavedValue& value);

 private:
  SessionRecorder(std::string path, int fd, int64_t utcOffsetSeconds);
  void ReachFrame(long frame);
  // False (and the recording stopped) when the file refuses the lines.
  bool Write(const std::string& lines);
  long FrameNow() const;

  std::string path_;
  int fd_ = -1;
  SessionWriter writer_;
  long frame_ = 0;
  uint64_t bytes_ = 0;
  std::optional<float> frameSeconds_;  // of the frame-time run going on
  int64_t utcOffset_ = 0;
  bool attached_ = false;
  std::string writeError_;
};

}  // namespace engine
