#pragma once
// The time of windowed frames. The game advances in whole ticks of the frame period, as many as
// real time has moved on since the last frame: one while the program keeps up, more after a slow
// frame (at most kMaxTicksPerFrame; time beyond that is dropped, as a debugger pause should be).
// The runtime sleeps until the next tick is due, so frames are spaced a period apart.
//
// Steady play thus gives the same frame time frame after frame, the one headless runs use, which
// keeps a session recording to one frame-time line where real elapsed times would need one a frame.
#include <chrono>

namespace engine {

class FramePacer {
 public:
  using SteadyClock = std::chrono::steady_clock;
  static constexpr int kMaxTicksPerFrame = 6;  // 0.1 s at 60 frames a second

  FramePacer(int framesPerSecond, SteadyClock::time_point start);
  // When the next tick is due.
  SteadyClock::time_point nextTickAt() const;
  // The ticks of a frame that begins at `now`: at least one.
  int TicksAt(SteadyClock::time_point now);
  float tickSeconds() const { return tickSeconds_; }

 private:
  SteadyClock::duration period_;
  float tickSeconds_;
  SteadyClock::time_point origin_;  // when tick 0 was due
  long long ticks_ = 0;             // ticks given out since the origin
};

}  // namespace engine
