// Windowed frame times in whole ticks: one a frame while the program keeps up, more after a slow
// frame, and a long stall costs at most the cap without a rush of catching up after it.
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Time = FramePacer::SteadyClock::time_point;

TEST(FramePacer, TicksFollowRealTimeOneAFrameWhileItKeepsUp) {
  const Time start{};
  FramePacer pacer(60, start);
  const auto period = pacer.nextTickAt() - start;
  struct Step {
    std::chrono::microseconds after;  // since the previous frame began
    int ticks;
  };
  const Step steps[] = {
      {16700us, 1}, {16700us, 1},    // on time, a little late as sleeps wake
      {16700us, 1}, {40000us, 2},    // a slow frame: two ticks (the clock is at 5.4 periods)
      {16700us, 1}, {2000us, 1},     // a frame that came early still advances one
      {10000us, 1}, {1000000us, 6},  // a second-long stall: capped
      {16700us, 1}, {16700us, 1},    // and no catching up after it
  };
  Time now = start;
  for (const Step& s : steps) {
    now += s.after;
    EXPECT_EQ(pacer.TicksAt(now), s.ticks) << "at " << (now - start).count();
    EXPECT_GT(pacer.nextTickAt(), now) << "the next tick is always ahead";
  }
  EXPECT_FLOAT_EQ(pacer.tickSeconds(), 1.0f / 60.0f);
  EXPECT_EQ(FramePacer(60, start).TicksAt(start + period * 100), FramePacer::kMaxTicksPerFrame);
}

TEST(FramePacer, FramesThatWaitForTheNextTickAreOneTickEach) {
  FramePacer pacer(60, Time{});
  long long total = 0;
  for (int frame = 0; frame < 600; ++frame) total += pacer.TicksAt(pacer.nextTickAt() + 50us);  // waking late
  EXPECT_EQ(total, 600);
}

}  // namespace
