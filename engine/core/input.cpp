/*
 * Replays queued pointer and touch steps as input frames, and answers the static input queries
 * from the current World's frame. Each poll plays at most one step and carries pointer position
 * and held state over from the previous frame, so a press lasts until a Release step. The screen
 * size is separate, process-wide state.
 */
#include "engine/core/input.h"

#include "engine/base/static_registry.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct ScreenSize {
  int width = 1080;
  int height = 1920;
};
ScreenSize& Size() {
  static ScreenSize s;
  return s;
}
const bool kRegistered = StaticRegistry::Register("engine.Screen", [] { Size() = ScreenSize{}; });
}  // namespace

void ScriptedInput::Press(glm::vec2 at) { steps_.push_back({Step::Press, at, {}}); }
void ScriptedInput::MoveTo(glm::vec2 at) { steps_.push_back({Step::Move, at, {}}); }
void ScriptedInput::Release() { steps_.push_back({Step::Release, {}, {}}); }
void ScriptedInput::Idle() { steps_.push_back({Step::Idle, {}, {}}); }
void ScriptedInput::Touches(std::vector<Touch> touches) { steps_.push_back({Step::Touches, {}, std::move(touches)}); }

void ScriptedInput::Poll(InputFrame& frame, const InputFrame& previous) {
  frame.pointer = previous.pointer;
  frame.held = previous.held;
  frame.pressed = frame.released = false;
  frame.touches.clear();
  // The queue is emptied one poll after its last step: with a single Press queued, the first poll
  // plays it and the second finds next_ at 1 and clears. Pending() therefore stays true until that
  // second poll.
  if (next_ >= steps_.size()) {
    steps_.clear();
    next_ = 0;
  } else {
    const Step& s = steps_[next_++];
    switch (s.kind) {
      case Step::Press:
        frame.pointer = s.at;
        // Only a change counts as an edge: a Press while already held moves the pointer without
        // raising pressed again, and a Release while up raises nothing.
        frame.pressed = !previous.held;
        frame.held = true;
        break;
      case Step::Move:
        frame.pointer = s.at;
        break;
      case Step::Release:
        frame.released = previous.held;
        frame.held = false;
        break;
      case Step::Idle:
        break;
      case Step::Touches:
        frame.touches = s.touches;
        break;
    }
  }
  // The primary touch mirrors the pointer, as on a phone.
  if (frame.touches.empty() && (frame.held || frame.released)) {
    Touch t;
    t.position = frame.pointer;
    // A held pointer reports Moved even when it stood still. The release frame still gets a touch,
    // so that Ended is seen although held is already false.
    t.phase = frame.pressed ? TouchPhase::Began : frame.released ? TouchPhase::Ended : TouchPhase::Moved;
    frame.touches.push_back(t);
  }
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && World::Current().input().pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && World::Current().input().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && World::Current().input().released; }
glm::vec2 Input::mousePosition() { return World::Current().input().pointer; }
int Input::touchCount() { return static_cast<int>(World::Current().input().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = World::Current().input().touches;
  // An index out of range gives a default Touch, whose phase is Began, so check touchCount()
  // first.
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
const InputFrame& Input::frame() { return World::Current().input(); }

int Screen::width() {
  (void)kRegistered;
  return Size().width;
}
int Screen::height() { return Size().height; }
void Screen::Set(int width, int height) { Size() = {width, height}; }

}  // namespace engine
