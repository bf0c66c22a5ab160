/*
 * Feeds the game a scripted finger: an input source that fills each polled frame from a tick
 * counter and the previous frame, never from what is on the screen. StartAutoplay gives the world
 * one shared instance, and each Poll moves the 600-frame script on by one step.
 */
#include "app/autoplay.h"

#include <cmath>
#include <memory>

#include "engine/core/input.h"
#include "engine/core/world.h"

namespace app {
namespace {

// Loops forever: a tap, a pause, then strokes across the upper middle of the screen.
class AutoplayInput final : public engine::InputSource {
 public:
  void Poll(engine::InputFrame& frame, const engine::InputFrame& previous) override {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    frame.pointer = previous.pointer;
    frame.pressed = frame.released = false;
    // Held carries over, so a frame with no event of its own keeps the finger as it was: tick 31
    // still holds the tap that tick 32 lifts.
    frame.held = previous.held;
    frame.touches.clear();
    int t = tick_++ % kCycle;
    if (t == kTapAt) {
      frame.pointer = {w * 0.5f, h * 0.5f};
      frame.pressed = frame.held = true;
    } else if (t == kTapAt + 2 || t == kCycle - 1) {
      frame.released = previous.held;
      frame.held = false;
    } else if (t >= kStrokeFrom && t < kCycle - 1) {
      // A zigzag over the head: sweeps left and right while moving down slowly.
      float s = static_cast<float>(t - kStrokeFrom);
      // Swings between 20% and 80% of the width; one full sweep takes about 42 frames (2 pi /
      // 0.15).
      float x = w * (0.5f + 0.3f * std::sin(s * 0.15f));
      float y = h * (0.72f - 0.25f * (s / static_cast<float>(kCycle - kStrokeFrom)));
      frame.pointer = {x, y};
      // The tap has lifted by now, so only the first stroke frame presses and the rest drag.
      if (!previous.held) frame.pressed = true;
      frame.held = true;
    }
    if (frame.held || frame.released) {
      engine::Touch touch;
      touch.position = frame.pointer;
      touch.phase = frame.pressed    ? engine::TouchPhase::Began
                    : frame.released ? engine::TouchPhase::Ended
                                     : engine::TouchPhase::Moved;
      frame.touches.push_back(touch);
    }
  }

 private:
  static constexpr int kCycle = 600;
  static constexpr int kTapAt = 30;
  static constexpr int kStrokeFrom = 60;
  int tick_ = 0;
};

}  // namespace

void StartAutoplay(engine::World& world) { world.SetInputSource(std::make_shared<AutoplayInput>()); }

}  // namespace app
