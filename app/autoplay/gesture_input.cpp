#include "app/autoplay/gesture_input.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {

void GestureInput::Queue(const Gesture& gesture, float windowHeight) {
  if (gesture.points.empty()) return;
  using Kind = StepPlan::Kind;
  steps_.push_back({Kind::Press, gesture.points.front()});
  if (gesture.points.size() == 1) {
    for (int i = 1; i < gesture.holdFrames; ++i) steps_.push_back({Kind::Hold, gesture.points.front()});
    steps_.push_back({Kind::Release, gesture.points.front()});
    return;
  }
  // The frame a finger lands, the tool lands too, out of the way; it works from the next frame
  // on, once the ring's wait is over, so the finger rests where the stroke begins.
  for (int i = 0; i < kStrokeRestFrames; ++i) steps_.push_back({Kind::Hold, gesture.points.front()});
  const float step = std::max(1.0f, windowHeight * (gesture.stepShare > 0.0f ? gesture.stepShare : kStepShare));
  for (size_t i = 1; i < gesture.points.size(); ++i) {
    const glm::vec2 from = gesture.points[i - 1], to = gesture.points[i];
    const int parts = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / step)));
    for (int k = 1; k <= parts; ++k)
      steps_.push_back({Kind::Move, from + (to - from) * (static_cast<float>(k) / static_cast<float>(parts))});
  }
  steps_.push_back({Kind::Release, gesture.points.back()});
}

void GestureInput::Step(engine::InputFrame& frame, const engine::InputFrame& previous) {
  frame.pointer = previous.pointer;
  frame.pressed = frame.released = false;
  frame.held = previous.held;
  frame.touches.clear();
  if (!steps_.empty()) {
    const StepPlan step = steps_.front();
    steps_.pop_front();
    frame.pointer = step.at;
    switch (step.kind) {
      case StepPlan::Kind::Press:
        // A press while the finger is still down would be a second finger; lift it first.
        frame.pressed = !previous.held;
        frame.held = true;
        break;
      case StepPlan::Kind::Move:
      case StepPlan::Kind::Hold:
        frame.held = true;
        break;
      case StepPlan::Kind::Release:
        frame.released = previous.held;
        frame.held = false;
        break;
    }
  } else if (previous.held) {
    frame.released = true;
    frame.held = false;
  }
  if (frame.held || frame.released) {
    engine::Touch touch;
    touch.position = frame.pointer;
    touch.phase = frame.pressed                       ? engine::TouchPhase::Began
                  : frame.released                    ? engine::TouchPhase::Ended
                  : previous.pointer == frame.pointer ? engine::TouchPhase::Stationary
                                                      : engine::TouchPhase::Moved;
    frame.touches.push_back(touch);
  }
}

}  // namespace app::autoplay
