#pragma once
// Turns planned gestures into pointer and touch frames, one step per frame, the way a finger
// sends them: a tap is a press and, a frame later, a release; a stroke presses on its first
// point, moves along the others no faster than a finger would and lifts on its last.
// Points are window pixels, lower-left origin (engine::Input's convention).
#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/input.h"

namespace app::autoplay {

struct Gesture {
  std::vector<glm::vec2> points;  // one point: a tap
  int holdFrames = 1;             // frames the finger stays down on a tap before it lifts
  float stepShare = 0.0f;         // window heights a stroke travels a frame; 0: kStepShare
};

class GestureInput {
 public:
  // How far the finger travels in one frame of a stroke, in window heights: quick, but slow
  // enough that the in-level reactions see every part of the stroke.
  static constexpr float kStepShare = 0.03f;
  // Frames a stroke's finger rests where it lands before it moves: the ring around the tool
  // empties first (0.35 s on an ordinary level), and only then does the tool cut or paint.
  static constexpr int kStrokeRestFrames = 24;

  void Queue(const Gesture& gesture, float windowHeight);
  bool Busy() const { return !steps_.empty(); }
  // Fills one frame from the next planned step; an idle frame when nothing is planned.
  void Step(engine::InputFrame& frame, const engine::InputFrame& previous);

 private:
  struct StepPlan {
    enum class Kind { Press, Move, Hold, Release } kind;
    glm::vec2 at{0.0f};
  };
  std::deque<StepPlan> steps_;
};

}  // namespace app::autoplay
