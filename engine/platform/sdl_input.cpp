#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

namespace engine {

struct SdlInputSource::State {
  glm::vec2 pointer{0.0f};
  std::map<SDL_FingerID, Touch> fingers;
  int nextFingerId = 0;
  // The finger that drives the pointer: the first one down while no other finger was.
  std::optional<SDL_FingerID> primary;
};

SdlInputSource::SdlInputSource() : state_(std::make_unique<State>()) {}
SdlInputSource::~SdlInputSource() = default;

namespace {

glm::vec2 ToScreen(Uint32 windowId, float wx, float wy) {
  int ww = Screen::width(), wh = Screen::height();
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &ww, &wh);
  Letterbox box = Letterbox::Fit(Screen::width(), Screen::height(), ww, wh);
  float sx, sy;
  box.WindowToScreen(wx, wy, Screen::height(), sx, sy);
  return {sx, sy};
}

}  // namespace

void SdlInputSource::Poll(InputFrame& frame, const InputFrame& previous) {
  State& s = *state_;
  frame.held = previous.held;
  frame.pressed = frame.released = false;
  bool mouseMoved = false;
  // Ended touches were reported last frame; the others stand still until an event moves them.
  for (auto it = s.fingers.begin(); it != s.fingers.end();) {
    TouchPhase& phase = it->second.phase;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
      it = s.fingers.erase(it);
      continue;
    }
    phase = TouchPhase::Stationary;
    ++it;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        frame.quitRequested = true;
        break;
      // Mouse events that SDL makes up from a finger are skipped: the finger events drive the
      // pointer themselves, so it follows a finger whether or not SDL sends them.
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        s.pointer = ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        mouseMoved = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        s.pointer = ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (!frame.held) frame.pressed = true;
        frame.held = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        s.pointer = ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (frame.held) frame.released = true;
        frame.held = false;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already handled as a mouse
        // Finger positions are normalised to the window.
        int ww = Screen::width(), wh = Screen::height();
        if (SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(w, &ww, &wh);
        glm::vec2 p =
            ToScreen(e.tfinger.windowID, e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        auto it = s.fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN || it == s.fingers.end()) {
          Touch t;
          t.fingerId = s.nextFingerId++;
          t.phase = TouchPhase::Began;
          it = s.fingers.insert_or_assign(e.tfinger.fingerId, t).first;
          if (!s.primary) {
            s.primary = e.tfinger.fingerId;
            if (!frame.held) frame.pressed = true;
            frame.held = true;
          }
        }
        Touch& touch = it->second;
        touch.position = p;
        if (e.type == SDL_FINGERMOTION && touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
        const bool primary = s.primary == e.tfinger.fingerId;
        if (primary) s.pointer = p;
        if (e.type == SDL_FINGERUP) {
          touch.phase = TouchPhase::Ended;
          if (primary) {
            s.primary.reset();
            if (frame.held) frame.released = true;
            frame.held = false;
          }
        }
        break;
      }
      default:
        break;
    }
  }
  frame.pointer = s.pointer;
  frame.touches.clear();
  for (auto& [id, t] : s.fingers) frame.touches.push_back(t);
  if (frame.touches.empty() && (frame.held || frame.released)) {
    // A mouse button held down reads as one touch.
    Touch t;
    t.position = frame.pointer;
    t.phase = frame.pressed    ? TouchPhase::Began
              : frame.released ? TouchPhase::Ended
              : mouseMoved     ? TouchPhase::Moved
                               : TouchPhase::Stationary;
    frame.touches.push_back(t);
  }
}

}  // namespace engine
