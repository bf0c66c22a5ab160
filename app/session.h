#pragma once
// The program's session. Every run is recorded (engine/platform/session_recorder.h) into the data
// folder's recordings, keeping the last few, or into --record FILE; --replay FILE plays one back
// instead (engine/platform/session_replay.h). When a recorded session fails (an error line, which
// is also how a refused save shows, or a crash signal) its recording is kept beside the log and
// the program says where.
//
// The program calls, in this order:
//   Prepare(options)   before the runtime: a replay is read and checked against this build and
//                      content, and sets what it decides (window size, what starts, a fresh data
//                      folder)
//   Configure(runtime options)
//   Begin(runtime)     after the runtime started and the input source is in place, before the
//                      game starts
//   RunFrame(runtime)  in place of runtime.RunFrame(); false once a replay is over
//   End(status, ...)   after the runtime quit; returns the exit status
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"

namespace engine {
class FaultWatch;
class Runtime;
class SessionRecorder;
class SessionReplay;
struct RuntimeOptions;
}  // namespace engine

namespace app {

// What the program started, as a recording names it.
inline constexpr const char* kGameMode = "game";
inline constexpr const char* kDemoMode = "demo";

class Session {
 public:
  struct Failure {
    int exitCode;  // 2: the command line or the recording; 1: anything else
    std::string message;
  };

  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::optional<Failure> Prepare(Options& options);
  void Configure(engine::RuntimeOptions& runtime);
  std::optional<Failure> Begin(engine::Runtime& runtime);
  bool RunFrame(engine::Runtime& runtime);
  int End(int status, bool interrupted);

 private:
  std::optional<Failure> BeginRecording(engine::Runtime& runtime);
  std::optional<Failure> BeginReplay(engine::Runtime& runtime);
  int EndRecording(int status);
  int EndReplay(int status, bool interrupted);

  Options options_;
  bool unattended_ = false;
  long framesRun_ = 0;
  std::shared_ptr<engine::SessionRecorder> recorder_;
  std::shared_ptr<engine::FaultWatch> faults_;
  std::string keepPath_;
  std::shared_ptr<engine::SessionReplay> replay_;
};

}  // namespace app
