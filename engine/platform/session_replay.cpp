/*
 * Feeds a recorded session back into a running program through two hooks: an input source the
 * world polls and a clock the game reads. Each hook walks its own list in the recording with an
 * index that only moves forward, so entries must be asked for in recorded order. Input can't
 * disagree with the recording, since the replay supplies it; the clock readings are what reveals a
 * game that behaves differently. The first such difference is kept as the drift text and ends the
 * replay.
 */
#include "engine/platform/session_replay.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// The world shares ownership of this adapter, while the adapter holds the replay weakly, so a
// world that outlives the replay doesn't keep it alive. Once the replay is gone, Poll leaves the
// frame as it was passed in.
class ReplayInput final : public InputSource {
 public:
  explicit ReplayInput(std::weak_ptr<SessionReplay> replay) : replay_(std::move(replay)) {}
  void Poll(InputFrame& frame, const InputFrame& previous) override {
    if (auto replay = replay_.lock())
      replay->PollFrame(static_cast<long>(World::Current().frameCount()), frame, previous);
  }

 private:
  std::weak_ptr<SessionReplay> replay_;
};

// The window's own events: none of them is the session's input, but a close stops the replay.
bool DrainWindowEventsForAClose() {
  // A run without SDL's event subsystem has no window events to drain.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  // The loop doesn't stop at a quit event: the flag stays set while the rest of the queue is
  // emptied.
  bool closed = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) closed = closed || e.type == SDL_QUIT;
  return closed;
}

}  // namespace

std::shared_ptr<SessionReplay> SessionReplay::Create(SessionRecording recording) {
  // The constructor is private, so std::make_shared can't reach it. Shared ownership is required
  // because Attach takes a weak pointer to the object itself.
  return std::shared_ptr<SessionReplay>(new SessionReplay(std::move(recording)));
}

SessionReplay::~SessionReplay() {
  // A replay dropped without Finish still gives the clock back, but with false, so leftover
  // readings aren't reported as drift.
  if (!finished_) Finish(false);
}

void SessionReplay::Attach(World& world) {
  std::weak_ptr<SessionReplay> weak = weak_from_this();
  utcOffset_ = std::chrono::seconds(recording_.header.utcOffsetSeconds);
  Random::InitState(recording_.header.seed);
  // The save as the session found it: every key it looked at (an absent one is absent already).
  for (const SavedValue& v : recording_.saved) {
    if (v.kind == SavedValue::Kind::Int) Prefs::SetInt(v.key, v.intValue);
    if (v.kind == SavedValue::Kind::Text) Prefs::SetString(v.key, v.text);
  }
  world.SetInputSource(std::make_shared<ReplayInput>(weak));
  // Both callbacks hold the replay weakly and fall back once it is gone: to the system's time and
  // to an offset of zero.
  Clock::Set(
      [weak] {
        auto self = weak.lock();
        return self ? self->ReadClock() : Clock::SystemUtcNow();
      },
      [weak](Clock::TimePoint) {
        auto self = weak.lock();
        return self ? self->ReadUtcOffset() : std::chrono::seconds(0);
      });
}

void SessionReplay::Finish(bool ranToTheEnd) {
  // Only the first call counts; a later one can't add drift, nor replace a clock that was set
  // since.
  if (finished_) return;
  finished_ = true;
  const size_t readings = static_cast<size_t>(std::count_if(
      recording_.clock.begin() + static_cast<std::ptrdiff_t>(std::min(nextClock_, recording_.clock.size())),
      recording_.clock.end(), [](const ClockEntry& e) { return e.kind == ClockEntry::Kind::Reading; }));
  // Leftover readings mean something only if the recording has a clean end. After a crash or a
  // kill, the session may have stopped at a point in its last frame that the replay ran past or
  // fell short of.
  if (ranToTheEnd && drift_.empty() && readings > 0 && recording_.ended && recording_.crashSignal == 0)
    Drift("the session read the clock " + std::to_string(readings) + " more time" + (readings == 1 ? "" : "s") +
          " before it ended");
  Clock::UseSystem();
}

float SessionReplay::NextFrameSeconds() const {
  const long next = framesRun_ + 1;
  const auto& runs = recording_.frameTimes;
  // Finds the first run that starts after the frame; the one before it applies. With runs from
  // frames 1 and 10, frame 9 takes the first and frame 10 the second. A frame before every run
  // lasts 0 seconds.
  auto after = std::upper_bound(runs.begin(), runs.end(), next,
                                [](long frame, const RecordedFrameTime& run) { return frame < run.fromFrame; });
  return after == runs.begin() ? 0.0f : std::prev(after)->seconds;
}

long SessionReplay::FrameNow() const {
  // framesRun_ rises only when input is polled, so a clock reading made earlier in a frame needs
  // the world's own count to get the right number.
  return World::HasCurrent() ? std::max(framesRun_, static_cast<long>(World::Current().frameCount())) : framesRun_;
}

void SessionReplay::PollFrame(long frame, InputFrame& out, const InputFrame& previous) {
  framesRun_ = std::max(framesRun_, frame);
  if (DrainWindowEventsForAClose()) viewerClosed_ = true;
  const auto& inputs = recording_.inputs;
  while (nextInput_ < inputs.size() && inputs[nextInput_].frame < frame) ++nextInput_;
  // A frame without an entry was a quiet one when recorded, so it is rebuilt from the previous
  // frame. Entries for frames already passed are skipped above.
  if (nextInput_ < inputs.size() && inputs[nextInput_].frame == frame) {
    out = Replayed(inputs[nextInput_++], previous);
  } else {
    out = QuietFrame(previous);
  }
}

std::chrono::system_clock::time_point SessionReplay::ReadClock() {
  // Offset entries the game didn't ask for are stepped over, so they never block the next reading.
  const long frame = FrameNow();
  const auto& clock = recording_.clock;
  while (nextClock_ < clock.size() && clock[nextClock_].kind != ClockEntry::Kind::Reading) ++nextClock_;
  // Quitting before the recording's end (the viewer stopped the replay, or the game quit, which
  // the program reports): the session never read the clock there, so nothing can be compared.
  const bool stoppedEarly = World::HasCurrent() && World::Current().quitting() && framesRun_ < recording_.frames;
  if (!stoppedEarly && drift_.empty()) {  // otherwise it reads on from the last reading
    if (nextClock_ >= clock.size()) {
      // A recording cut short in its last frame may lack readings the game goes on to make there.
      // If it was killed in frame 100, an extra reading in frame 100 is accepted, but one in frame
      // 99 is drift.
      if (framesRun_ < recording_.frames || (recording_.ended && recording_.crashSignal == 0))
        Drift("the game read the clock in frame " + std::to_string(frame) + "; the session read it no more");
    } else if (clock[nextClock_].frame != frame) {
      Drift("the game read the clock in frame " + std::to_string(frame) + "; the session read it next in frame " +
            std::to_string(clock[nextClock_].frame));
    } else {
      lastReading_ = clock[nextClock_++].value;
    }
  }
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(lastReading_)));
}

std::chrono::seconds SessionReplay::ReadUtcOffset() {
  const auto& clock = recording_.clock;
  // An offset is consumed only when it directly follows the reading just replayed; otherwise the
  // last known one still holds.
  if (nextClock_ < clock.size() && clock[nextClock_].kind == ClockEntry::Kind::Offset)
    utcOffset_ = std::chrono::seconds(clock[nextClock_++].value);
  return utcOffset_;
}

void SessionReplay::Drift(const std::string& what) {
  // The first difference is the useful one, as later ones may just follow from it.
  if (!drift_.empty()) return;
  drift_ = "drifted from the recording: " + what;
  Log::Error("replay: " + drift_);
}

}  // namespace engine
