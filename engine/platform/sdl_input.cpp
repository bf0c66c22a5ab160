#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <map>

namespace engine {

struct SdlInputSource::State {
  glm::vec2 pointer{0.0f};
  bool held = false;
  std::map<SDL_FingerID, Touch> fingers;
  int nextFingerId = 0;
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
  frame.pointer = s.pointer;
  frame.held = previous.held;
  frame.pressed = frame.released = false;
  for (auto& [id, t] : s.fingers) {
    if (t.phase == TouchPhase::Began) t.phase = TouchPhase::Stationary;
  }
  // Ended touches were reported last frame.
  for (auto it = s.fingers.begin(); it != s.fingers.end();) {
    it = (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) ? s.fingers.erase(it)
                                                                                             : std::next(it);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        frame.quitRequested = true;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events too
        s.pointer = ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        s.pointer = ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (!frame.held) frame.pressed = true;
        frame.held = true;
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        s.pointer = ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (frame.held) frame.released = true;
        frame.held = false;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are normalised to the window.
        int ww = Screen::width(), wh = Screen::height();
        if (SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(w, &ww, &wh);
        glm::vec2 p = ToScreen(e.tfinger.windowID, e.tfinger.x * ww, e.tfinger.y * wh);
        auto it = s.fingers.find(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN || it == s.fingers.end()) {
          Touch t;
          t.fingerId = s.nextFingerId++;
          t.position = p;
          t.phase = TouchPhase::Began;
          it = s.fingers.insert_or_assign(e.tfinger.fingerId, t).first;
        }
        it->second.position = p;
        if (e.type == SDL_FINGERMOTION && it->second.phase != TouchPhase::Began) it->second.phase = TouchPhase::Moved;
        if (e.type == SDL_FINGERUP) it->second.phase = TouchPhase::Ended;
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
    Touch t;
    t.position = frame.pointer;
    t.phase = frame.pressed ? TouchPhase::Began : frame.released ? TouchPhase::Ended : TouchPhase::Moved;
    frame.touches.push_back(t);
  }
}

}  // namespace engine
