#pragma once
// Scripted pointer input for the program (--input-script FILE): timed pointer actions pushed
// into SDL's event queue, so they reach the game through the real input path (SdlInputSource),
// exactly as a mouse or a finger would. An automatic player can write the same format.
//
// The file is timed lines (engine/platform/timed_lines.h, which session recordings share): one
// action per line; blank lines and lines starting with '#' are skipped.
//   <frame> <action> <x> <y> [mouse|finger]
//   frame   the frame before which the action happens: a whole number, or +N for N frames after
//           the previous line's frame
//   action  down, move, up, or tap (down in that frame, up in the next)
//   x, y    the point as fractions of the window's width and height from its top left (0..1)
//   device  mouse (the default) or finger (a touch, with the mouse events SDL makes from it)
// Lines must not go back in time.
#include <string>
#include <vector>

#include "engine/base/result.h"

namespace app {

struct PointerAction {
  enum class Kind { Down, Move, Up };
  long frame = 0;
  Kind kind = Kind::Down;
  float x = 0.0f, y = 0.0f;  // fractions of the window
  bool finger = false;
};

// Parses a script; a fault names the file and the line.
engine::Result<std::vector<PointerAction>> ParseInputScript(const std::string& text, const std::string& fileName);
engine::Result<std::vector<PointerAction>> LoadInputScript(const std::string& path);

// Pushes each action into SDL's event queue before the frame it belongs to.
class InputScriptPlayer {
 public:
  InputScriptPlayer(std::vector<PointerAction> actions, int windowWidth, int windowHeight)
      : actions_(std::move(actions)), width_(windowWidth), height_(windowHeight) {}
  // Call once before running frame `frame`.
  void BeforeFrame(long frame);
  bool done() const { return next_ >= actions_.size(); }

 private:
  std::vector<PointerAction> actions_;
  int width_, height_;
  size_t next_ = 0;
};

}  // namespace app
