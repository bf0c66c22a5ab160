#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int framesPerSecond, SteadyClock::time_point start)
    : period_(std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0) /
                                                                std::max(1, framesPerSecond))),
      tickSeconds_(1.0f / static_cast<float>(std::max(1, framesPerSecond))),
      origin_(start) {}

FramePacer::SteadyClock::time_point FramePacer::nextTickAt() const { return origin_ + period_ * (ticks_ + 1); }

int FramePacer::TicksAt(SteadyClock::time_point now) {
  const long long due = now < origin_ ? 0 : (now - origin_) / period_;
  long long ticks = std::max(1LL, due - ticks_);
  if (ticks > kMaxTicksPerFrame) {
    // Too far behind to catch up: the lost time is dropped and the ticks count from now.
    ticks = kMaxTicksPerFrame;
    origin_ = now - period_ * (ticks_ + ticks);
  }
  ticks_ += ticks;
  return static_cast<int>(ticks);
}

}  // namespace engine
