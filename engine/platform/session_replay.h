#pragma once
// Plays a session recording back (the format: session_recording.h). Attach() puts the replay in
// place of the world's input source and of the UTC clock, seeds engine::Random and writes into the
// save (Prefs, which should be empty) what the session found there; the program then runs frames
// of NextFrameSeconds() until done(). Whatever the game reads from outside comes from the
// recording, so the same build on the same content does exactly what the session did.
//
// A replay that goes differently says so rather than drift on silently: when the game reads the
// clock in another frame than the session did, or more often, drift() names the frame and done()
// turns true at the end of it. The window's own events are drained and ignored, except a close,
// which stops the replay (viewerClosed()).
//
// Lifetime: made by Create() and owned through shared pointers; what it puts in place holds it
// weakly. Finish() gives the clock back to the system.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/input.h"
#include "engine/platform/session_recording.h"

namespace engine {

class World;

class SessionReplay : public std::enable_shared_from_this<SessionReplay> {
 public:
  static std::shared_ptr<SessionReplay> Create(SessionRecording recording);
  ~SessionReplay();
  SessionReplay(const SessionReplay&) = delete;
  SessionReplay& operator=(const SessionReplay&) = delete;

  const SessionRecording& recording() const { return recording_; }

  // Its input in place of the world's, its readings in place of the clock; Random and the save seeded.
  void Attach(World& world);
  // The clock back to the system. With `ranToTheEnd` (every recorded frame ran and the program
  // quit), readings the session made and the replay did not count as drift.
  void Finish(bool ranToTheEnd);

  // --- frames
  // The time of the next frame to run (framesRun() + 1).
  float NextFrameSeconds() const;
  long framesRun() const { return framesRun_; }
  // Every recorded frame ran, the replay drifted, or the viewer closed the window.
  bool done() const { return framesRun_ >= recording_.frames || !drift_.empty() || viewerClosed_; }
  // What went differently from the recording; empty while the replay follows it.
  const std::string& drift() const { return drift_; }
  bool viewerClosed() const { return viewerClosed_; }

  // --- what the pieces put in place ask
  void PollFrame(long frame, InputFrame& out, const InputFrame& previous);
  std::chrono::system_clock::time_point ReadClock();
  std::chrono::seconds ReadUtcOffset();

 private:
  explicit SessionReplay(SessionRecording recording) : recording_(std::move(recording)) {}
  void Drift(const std::string& what);
  long FrameNow() const;

  SessionRecording recording_;
  long framesRun_ = 0;
  size_t nextInput_ = 0;
  size_t nextClock_ = 0;
  int64_t lastReading_ = 0;
  std::chrono::seconds utcOffset_{0};
  std::string drift_;
  bool viewerClosed_ = false;
  bool finished_ = false;
};

}  // namespace engine
