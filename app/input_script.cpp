#include "app/input_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/platform/synthetic_input.h"

namespace app {
namespace {

constexpr int kFingerId = 0;  // scripts move one finger

bool ParseWhole(const std::string& text, long& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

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
  std::vector<PointerAction> actions;
  std::istringstream lines(text);
  std::string line;
  long previousFrame = 0;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string frameText, action, xText, yText, device, extra;
    if (!(words >> frameText) || frameText.front() == '#') continue;
    const std::string where = fileName + ":" + std::to_string(number) + ": ";
    if (!(words >> action >> xText >> yText))
      return R::Fail(where + "expected <frame> <action> <x> <y> [mouse|finger]");
    words >> device;
    if (words >> extra) return R::Fail(where + "unexpected \"" + extra + "\" after the action");

    const bool relative = frameText.front() == '+';
    long frame = 0;
    if (!ParseWhole(relative ? frameText.substr(1) : frameText, frame))
      return R::Fail(where + "the frame must be a whole number or +N, not \"" + frameText + "\"");
    if (relative) frame += previousFrame;
    if (frame < previousFrame)
      return R::Fail(where + "frame " + std::to_string(frame) + " comes before the previous line's frame " +
                     std::to_string(previousFrame));
    PointerAction step;
    step.frame = frame;
    if (!ParseFraction(xText, step.x) || !ParseFraction(yText, step.y))
      return R::Fail(where + "x and y are fractions of the window between 0 and 1, not \"" + xText + " " + yText +
                     "\"");
    if (device.empty() || device == "mouse")
      step.finger = false;
    else if (device == "finger")
      step.finger = true;
    else
      return R::Fail(where + "the device is mouse or finger, not \"" + device + "\"");

    if (action == "tap") {
      step.kind = PointerAction::Kind::Down;
      actions.push_back(step);
      step.kind = PointerAction::Kind::Up;
      step.frame = frame + 1;
    } else if (action == "down") {
      step.kind = PointerAction::Kind::Down;
    } else if (action == "move") {
      step.kind = PointerAction::Kind::Move;
    } else if (action == "up") {
      step.kind = PointerAction::Kind::Up;
    } else {
      return R::Fail(where + "unknown action \"" + action + "\" (down, move, up or tap)");
    }
    actions.push_back(step);
    previousFrame = step.frame;
  }
  return actions;
}

engine::Result<std::vector<PointerAction>> LoadInputScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return engine::Result<std::vector<PointerAction>>::Fail(path + ": cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  return ParseInputScript(text.str(), path);
}

void InputScriptPlayer::BeforeFrame(long frame) {
  using engine::SyntheticInput::FingerAction;
  while (next_ < actions_.size() && actions_[next_].frame <= frame) {
    const PointerAction& step = actions_[next_++];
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
      engine::SyntheticInput::MouseButton(step.kind == PointerAction::Kind::Down, x, y);
    }
  }
}

}  // namespace app
