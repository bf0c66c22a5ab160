/*
 * Runs the program as a recording or as a replay, and replay_ decides which: Prepare sets it when
 * a replay file is named and accepted, and the later calls branch on it. BeginRecording fills
 * recorder_, faults_ and keepPath_, which EndRecording uses to keep the recording of a session
 * that logged an error. On the other path EndReplay turns a replay that drifted into exit status
 * 1. Both Begin paths read options_ after Configure has overwritten its folders and size with the
 * runtime's, so Configure must come first.
 */
#include "app/session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/platform/content_checksum.h"
#include "engine/platform/crash_guard.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/fault_watch.h"
#include "engine/platform/runtime.h"
#include "engine/platform/session_files.h"
#include "engine/platform/session_recorder.h"
#include "engine/platform/session_replay.h"
#include "engine/services/remote_config.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The program that records: recordings replay only on the version that made them. Debug and
// release builds of one version replay each other's recordings to the pixel, so the build type
// is not part of it.
constexpr const char* kBuild = BARBER_VERSION;
// engine::Random's seed when a session starts (the engine's own default).
constexpr uint32_t kSessionSeed = 5489u;
// The game framework writes its errors at information level with this tag (game/framework/log_messager.h).
constexpr const char* kGameErrorTag = "[Error] ";
constexpr const char* kLogFileName = "barber.log";
constexpr const char* kStoreFileName = "store.sqlite";
constexpr const char* kReplayFolder = "replay";
// Enough of a fault's line to recognise it in a message.
constexpr size_t kFaultQuoteLength = 160;

// Three names give "a, b and c", two give "a and b", one stands alone, and an empty list gives an
// empty string.
std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

std::string InFolder(const std::string& folder, const char* name) { return (fs::path(folder) / name).string(); }

// Paths a player is told about: whole, so they can be found from anywhere.
std::string Whole(const std::string& path) {
  // The error_code overload keeps a failed lookup from throwing; the path is then shown as it was
  // given. lexically_normal resolves "." and ".." by text alone, without following links.
  std::error_code ec;
  fs::path whole = fs::absolute(path, ec);
  return ec ? path : whole.lexically_normal().string();
}

// Appends a line to the log file after the runtime has let go of it.
void AppendToLog(const std::string& dataFolder, const std::string& line) {
  // The temporary stream is flushed and closed at the end of the statement, so the line is written
  // before the caller goes on.
  std::ofstream(InFolder(dataFolder, kLogFileName), std::ios::app) << line << "\n";
}

}  // namespace

Session::Session() = default;
Session::~Session() = default;

// ---------------------------------------------------------------- before the runtime

std::optional<Session::Failure> Session::Prepare(Options& o) {
  // Stored before the early return, because a recording run leaves here; a replay stores the
  // options again once it has changed them.
  options_ = o;
  if (o.replay.empty()) return std::nullopt;
  auto loaded = engine::LoadSessionRecording(o.replay);
  if (!loaded) return Failure{2, loaded.error()};
  // A reference into loaded, so it must not be used after loaded is moved into replay_ below.
  const engine::SessionHeader& h = loaded->header;
  if (h.build != kBuild)
    return Failure{2, o.replay + ": recorded by barber " + h.build + "; this is barber " + kBuild +
                          ": replay it with the build that made it"};
  auto content = engine::ChecksumContent(o.assetsFolder);
  if (!content) return Failure{1, content.error()};
  // The whole checksum decides; the entries only name what differs. With no entry to name, the
  // message reads "the assets differ"; with one, the verb becomes "differs".
  if (content->whole != h.content) {
    const auto entries = engine::DifferingEntries(h.contentEntries, content->entries);
    return Failure{2, o.replay + ": recorded on other content: " + (entries.empty() ? "the assets" : Join(entries)) +
                          (entries.size() == 1 ? " differs" : " differ") + " in " + o.assetsFolder};
  }
  if (o.dataFolder.empty()) {
    // A folder of the replay's own, started afresh, so the player's save is never touched.
    o.dataFolder = (fs::path(engine::DefaultDataFolder("barber")) / kReplayFolder).string();
    std::error_code ec;
    fs::remove_all(o.dataFolder, ec);
  } else if (std::error_code ec; fs::exists(fs::path(o.dataFolder) / kStoreFileName, ec)) {
    // A folder named on the command line is never cleared, only refused when it holds a store
    // file.
    return Failure{2, o.dataFolder + " holds a save (" + kStoreFileName +
                          "); a replay starts from the recording's save: give it an empty --data-dir"};
  }
  if (!loaded->ended)
    engine::Log::Warning("replay: " + o.replay +
                         " stops without an end line (was the program killed?): replaying its " +
                         std::to_string(loaded->frames) + " frames");
  // The recording's size and mode replace what the command line asked for. They go into the
  // caller's options too, since o is a reference.
  o.width = h.screenWidth;
  o.height = h.screenHeight;
  o.demo = h.mode == kDemoMode;
  options_ = o;
  replay_ = engine::SessionReplay::Create(std::move(loaded.value()));
  return std::nullopt;
}

void Session::Configure(engine::RuntimeOptions& runtime) {
  if (replay_) {
    // RunFrame hands the runtime each frame's recorded duration, so the runtime must not measure
    // its own.
    runtime.givenFrameTimes = true;
    runtime.unattended = replay_->recording().header.unattended;
  }
  // A recording keeps what the runtime starts with; a replay has just set it.
  options_.dataFolder = runtime.dataFolder;
  options_.assetsFolder = runtime.assetsFolder;
  options_.width = runtime.width;
  options_.height = runtime.height;
  // When the runtime options leave unattended unset, it follows headless; the result goes into the
  // recording's header, from which a replay sets it again.
  unattended_ = runtime.unattended.value_or(runtime.headless);
}

// ---------------------------------------------------------------- start

std::optional<Session::Failure> Session::Begin(engine::Runtime& runtime) {
  return replay_ ? BeginReplay(runtime) : BeginRecording(runtime);
}

// Each return through unrecorded comes before recorder_ is set, and EndRecording takes a null
// recorder_ to mean there is nothing to finish.
std::optional<Session::Failure> Session::BeginRecording(engine::Runtime& runtime) {
  const std::string& data = options_.dataFolder;
  // Without --record, a session that cannot be recorded still plays.
  auto unrecorded = [&](const std::string& why) -> std::optional<Failure> {
    // With --record the reason becomes a failure with exit code 1; otherwise the empty result
    // looks like success to the caller and the game starts.
    if (!options_.record.empty()) return Failure{1, why};
    engine::Log::Warning("recording: " + why + "; this session is not recorded");
    return std::nullopt;
  };
  // Seeds with the same constant that the header stores, and before any early return, so an
  // unrecorded session starts from it too.
  engine::Random::InitState(kSessionSeed);
  auto content = engine::ChecksumContent(options_.assetsFolder);
  if (!content) return unrecorded(content.error());

  engine::SessionHeader h;
  h.build = kBuild;
  h.content = content->whole;
  h.contentEntries = content->entries;
  h.screenWidth = options_.width;
  h.screenHeight = options_.height;
  h.unattended = unattended_;
  h.seed = kSessionSeed;
  h.mode = options_.demo ? kDemoMode : kGameMode;
  h.utcOffsetSeconds = engine::Clock::SystemUtcOffset(engine::Clock::SystemUtcNow()).count();
  // Without this file the header's field stays empty, and BeginReplay then writes no
  // configuration.
  if (auto remote = engine::ReadTextFile(InFolder(data, engine::RemoteConfig::kFileName))) h.remoteConfig = *remote;

  std::string path = options_.record;
  if (path.empty()) {
    auto rotated = engine::SessionFiles::Rotate(data);
    if (!rotated) return unrecorded(rotated.error());
    path = *rotated;
  }
  auto recorder = engine::SessionRecorder::Start(path, h);
  if (!recorder) return unrecorded(recorder.error());
  recorder_ = recorder.value();
  recorder_->Attach(runtime.world());

  faults_ = std::make_shared<engine::FaultWatch>(std::vector<std::string>{kGameErrorTag});
  engine::Log::AddSink(faults_);
  // The kept path and the message are built now because a signal handler cannot safely allocate
  // strings. EndRecording uses the same path when the session ends with a logged error instead of
  // a crash.
  keepPath_ = Whole(engine::SessionFiles::FaultPath(data, engine::Clock::SystemUtcNow()));
  const std::string message = "barber: the program crashed; this session's recording is kept at " + keepPath_ +
                              " (send it with " + Whole(InFolder(data, kLogFileName)) + ")\n";
  if (auto s = engine::CrashGuard::Arm({recorder_->fileDescriptor(), path, keepPath_, message}); !s)
    engine::Log::Warning("recording: " + s.error());
  return std::nullopt;
}

std::optional<Session::Failure> Session::BeginReplay(engine::Runtime& runtime) {
  const engine::SessionRecording& r = replay_->recording();
  if (r.header.remoteConfig) {
    const std::string path = InFolder(options_.dataFolder, engine::RemoteConfig::kFileName);
    // Binary mode keeps the recorded bytes free of newline translation.
    std::ofstream out(path, std::ios::binary);
    out << *r.header.remoteConfig;
    // Flushing first brings out errors that buffering would hide until the stream closes; a file
    // that failed to open is caught here too.
    if (!out.flush()) return Failure{1, path + ": cannot write the recording's remote configuration"};
  }
  replay_->Attach(runtime.world());
  return std::nullopt;
}

// ---------------------------------------------------------------- frames

bool Session::RunFrame(engine::Runtime& runtime) {
  if (replay_) {
    // Checked before running, so the call that returns false runs no frame and adds nothing to
    // framesRun_.
    if (replay_->done()) return false;
    runtime.RunFrame(replay_->NextFrameSeconds());
  } else {
    runtime.RunFrame();
  }
  ++framesRun_;
  return true;
}

// ---------------------------------------------------------------- end

int Session::End(int status, bool interrupted) {
  return replay_ ? EndReplay(status, interrupted) : EndRecording(status);
}

int Session::EndRecording(int status) {
  if (!recorder_) return status;
  // Finished before Keep is called, so that what is kept is the completed recording.
  recorder_->Finish();
  engine::Log::RemoveSink(faults_);
  if (!faults_->faulted()) return status;
  std::string fault = faults_->firstFault();
  // A 200-character fault is quoted as its first 160 characters and "...".
  if (fault.size() > kFaultQuoteLength) fault = fault.substr(0, kFaultQuoteLength) + "...";
  const std::string log = Whole(InFolder(options_.dataFolder, kLogFileName));
  if (auto kept = engine::SessionFiles::Keep(recorder_->path(), keepPath_); !kept) {
    std::fprintf(stderr, "barber: this session logged an error (%s); %s\n", fault.c_str(), kept.error().c_str());
    // A logged error changes only what is printed and kept; the exit status passes through in
    // either case.
    return status;
  }
  const std::string where = "this session's recording is kept at " + keepPath_ + " (send it with " + log + ")";
  std::fprintf(stderr, "barber: this session logged an error (%s); %s\n", fault.c_str(), where.c_str());
  AppendToLog(options_.dataFolder, "recording: " + where);
  return status;
}

int Session::EndReplay(int status, bool interrupted) {
  const engine::SessionRecording& r = replay_->recording();
  // Closing the viewer, an interruption or reaching the --frames limit excuses a replay that ends
  // early.
  const bool stoppedByTheViewer =
      replay_->viewerClosed() || interrupted || (options_.frames && framesRun_ >= *options_.frames);
  const bool toTheEnd = replay_->framesRun() >= r.frames;
  if (!toTheEnd && replay_->drift().empty() && !stoppedByTheViewer) {
    engine::Log::Error("replay: drifted from the recording: the game quit after frame " +
                       std::to_string(replay_->framesRun()) + "; the session ran " + std::to_string(r.frames));
  }
  // drift() is read again after this call, so a difference noted while finishing counts as well.
  replay_->Finish(toTheEnd);
  // For a 100-frame recording, a game that quits by itself after frame 60 has drifted, while a
  // viewer who stops there gets "60 of 100 frames" and the incoming status. A noted drift counts
  // even when the viewer stopped.
  const bool drifted = !replay_->drift().empty() || (!toTheEnd && !stoppedByTheViewer);
  if (drifted) {
    std::fprintf(stderr, "barber: %s: the replay went differently from the session (see above)\n",
                 options_.replay.c_str());
    return 1;
  }
  std::printf("replayed %s: %ld of %ld frames\n", options_.replay.c_str(), replay_->framesRun(), r.frames);
  if (toTheEnd && r.crashSignal != 0)
    std::printf("the session crashed in frame %ld (signal %d); the replay ran to it without crashing\n", r.frames,
                r.crashSignal);
  return status;
}

}  // namespace app
