#pragma once
// Pointer and touch input, sampled once per frame in the input phase. Screen positions are in
// window pixels with the origin at the lower left corner and y up.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// What one frame of input looks like; an InputSource fills it.
struct InputFrame {
  glm::vec2 pointer{0.0f};
  bool pressed = false;   // went down this frame
  bool held = false;      // is down
  bool released = false;  // went up this frame
  std::vector<Touch> touches;
  bool quitRequested = false;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Fills the frame from what happened since the last poll; `previous` is the last frame.
  virtual void Poll(InputFrame& frame, const InputFrame& previous) = 0;
};

// Input for tests and autoplay: queue pointer actions; each queued step is one frame.
class ScriptedInput final : public InputSource {
 public:
  void Press(glm::vec2 at);
  void MoveTo(glm::vec2 at);  // while held: a drag step
  void Release();
  void Idle();  // a frame with no change
  void Touches(std::vector<Touch> touches);
  void Poll(InputFrame& frame, const InputFrame& previous) override;
  bool Pending() const { return !steps_.empty(); }

 private:
  struct Step {
    enum Kind { Press, Move, Release, Idle, Touches } kind;
    glm::vec2 at{0.0f};
    std::vector<Touch> touches;
  };
  std::vector<Step> steps_;
  size_t next_ = 0;
};

class Input {
 public:
  // button 0 is the primary pointer (first mouse button or first touch)
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static const InputFrame& frame();
};

// Screen size in pixels of the window (or of the headless surface).
class Screen {
 public:
  static int width();
  static int height();
  static void Set(int width, int height);
};

}  // namespace engine
