/*
 * Turns a text of timed pointer actions into a list ordered by frame, then feeds that list to the
 * synthetic input layer as the frames come round. Parsing stops at the first fault and returns a
 * message with its place in the file, so a player never gets half a script. Points stay fractions
 * of the window until playback, where they become pixels.
 */
#include "app/input_script.h"

#include <algorithm>

#include "engine/platform/synthetic_input.h"
#include "engine/platform/timed_lines.h"

namespace app {
namespace {

constexpr int kFingerId = 0;  // scripts move one finger

// True only when the whole text is a number from 0 to 1: for "0.5x" stof stops after 3 of 4
// characters, and NaN fails the comparisons. Text that is no number, or is too large, makes stof
// throw. `out` may have been written even when the result is false.
bool ParseFraction(const std::string& text, float& out) {
  try {
    size_t used = 0;
    out = std::stof(text, &used);
    return used == text.size() && out >= 0.0f && out <= 1.0f;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

engine::Result<std::vector<PointerAction>> ParseInputScript(const std::string& text, const std::string& fileName) {
  using R = engine::Result<std::vector<PointerAction>>;
  auto lines = engine::ReadTimedLines(text, fileName);
  if (!lines) return R::Fail(lines.error());
  std::vector<PointerAction> actions;
  for (const engine::TimedLine& line : lines.value()) {
    const std::string where = engine::WhereInFile(fileName, line.number);
    const std::vector<std::string>& args = line.arguments;
    // The frame and the action word are already split off, so "10 tap 0.5 0.5 finger" leaves three
    // arguments here, the device being the optional third.
    if (args.size() < 2) return R::Fail(where + "expected <frame> <action> <x> <y> [mouse|finger]");
    if (args.size() > 3) return R::Fail(where + "unexpected \"" + args[3] + "\" after the action");
    const std::string device = args.size() > 2 ? args[2] : "";

    PointerAction step;
    step.frame = line.frame;
    if (!ParseFraction(args[0], step.x) || !ParseFraction(args[1], step.y))
      return R::Fail(where + "x and y are fractions of the window between 0 and 1, not \"" + args[0] + " " + args[1] +
                     "\"");
    if (device.empty() || device == "mouse")
      step.finger = false;
    else if (device == "finger")
      step.finger = true;
    else
      return R::Fail(where + "the device is mouse or finger, not \"" + device + "\"");

    // One line becomes two actions: a tap at frame 10 pushes Down for 10 here, and the shared push
    // below adds Up for 11.
    if (line.word == "tap") {
      step.kind = PointerAction::Kind::Down;
      actions.push_back(step);
      step.kind = PointerAction::Kind::Up;
      step.frame = line.frame + 1;
    } else if (line.word == "down") {
      step.kind = PointerAction::Kind::Down;
    } else if (line.word == "move") {
      step.kind = PointerAction::Kind::Move;
    } else if (line.word == "up") {
      step.kind = PointerAction::Kind::Up;
    } else {
      return R::Fail(where + "unknown action \"" + line.word + "\" (down, move, up or tap)");
    }
    actions.push_back(step);
  }
  // A tap's release may come after the next line's press; each frame's actions keep file order.
  std::stable_sort(actions.begin(), actions.end(),
                   [](const PointerAction& a, const PointerAction& b) { return a.frame < b.frame; });
  return actions;
}

engine::Result<std::vector<PointerAction>> LoadInputScript(const std::string& path) {
  auto text = engine::ReadTextFile(path);
  if (!text) return engine::Result<std::vector<PointerAction>>::Fail(text.error());
  return ParseInputScript(text.value(), path);
}

void InputScriptPlayer::BeforeFrame(long frame) {
  using engine::SyntheticInput::FingerAction;
  // Relies on the list being sorted, since the first action of a later frame ends the loop. Using
  // <= also sends actions whose frame number was passed over, and next_ makes sure each is sent
  // once.
  while (next_ < actions_.size() && actions_[next_].frame <= frame) {
    const PointerAction& step = actions_[next_++];
    // For example, 0.5 of a 540 pixel wide window is x = 270.
    const float x = step.x * static_cast<float>(width_);
    const float y = step.y * static_cast<float>(height_);
    if (step.finger) {
      const FingerAction action = step.kind == PointerAction::Kind::Down ? FingerAction::Down
                                  : step.kind == PointerAction::Kind::Up ? FingerAction::Up
                                                                         : FingerAction::Move;
      engine::SyntheticInput::Finger(action, kFingerId, x, y, width_, height_);
    } else if (step.kind == PointerAction::Kind::Move) {
      engine::SyntheticInput::MouseMotion(x, y);
    } else {
      // Moves were taken by the branch above, so anything that is not Down is a release.
      engine::SyntheticInput::MouseButton(step.kind == PointerAction::Kind::Down, x, y);
    }
  }
}

}  // namespace app
