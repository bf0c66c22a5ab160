// The costs of recording a session: the content checksum every session starts with (the shipped
// assets folder), and writing a minute of play at 60 frames a second, as the recorder does, with
// the pointer dragging all the time (the worst case: a drag step is written every frame). The
// bytes a minute come out as the counter "bytes_per_minute".
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/platform/content_checksum.h"
#include "engine/platform/session_recording.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr float kWidth = 540.0f, kHeight = 960.0f;

void BM_ContentChecksum(benchmark::State& state) {
  for (auto _ : state) {
    auto sum = engine::ChecksumContent(BARBER_ASSETS_DIR);
    if (!sum) state.SkipWithError(sum.error().c_str());
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ContentChecksum)->Unit(benchmark::kMillisecond);

// A finger that draws a zigzag over the head, lifting for a frame every two seconds.
engine::InputFrame Dragging(int frame, const engine::InputFrame& previous) {
  engine::InputFrame f;
  const bool lifted = frame % 120 == 119;
  const float t = static_cast<float>(frame);
  f.pointer = {kWidth * (0.5f + 0.3f * std::sin(t * 0.15f)), kHeight * (0.7f - 0.2f * std::fmod(t, 120.0f) / 120.0f)};
  f.held = !lifted;
  f.pressed = f.held && !previous.held;
  f.released = !f.held && previous.held;
  engine::Touch touch;
  touch.position = f.pointer;
  touch.phase = f.pressed ? engine::TouchPhase::Began : lifted ? engine::TouchPhase::Ended : engine::TouchPhase::Moved;
  f.touches = {touch};
  return f;
}

void BM_RecordAMinuteOfDragging(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    engine::SessionWriter writer;
    engine::InputFrame previous;
    bytes = writer.FrameTime(1, 1.0f / 60.0f).size();
    for (int frame = 1; frame <= kFramesPerMinute; ++frame) {
      const engine::InputFrame now = Dragging(frame, previous);
      bytes += writer.Input(frame, previous, now).size();
      previous = now;
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes_per_minute"] = static_cast<double>(bytes);
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(kFramesPerMinute) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RecordAMinuteOfDragging)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
