/*
 * Turns touches and mouse actions given in window pixels into SDL events and pushes them onto
 * SDL's queue, where the program's normal event handling picks them up. A finger action pushes two
 * events, the touch and then its mouse counterpart; the mouse functions push one.
 */
#include "engine/platform/synthetic_input.h"

#include <SDL.h>

#include <string>

#include "engine/base/log.h"

namespace engine::SyntheticInput {
namespace {

// A touch device id that is neither the mouse's nor likely to be a real one.
constexpr SDL_TouchID kTouchDevice = 0x7041;

// Starts SDL's event subsystem if nothing has yet. On failure the error is logged and the callers
// push nothing.
bool Ready() {
  if (SDL_WasInit(SDL_INIT_EVENTS)) return true;
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) return true;
  Log::Error(std::string("synthetic input: SDL events: ") + SDL_GetError());
  return false;
}

void Push(SDL_Event& e) {
  // SDL copies the event into its queue, so callers can pass a local. A result of 0 means an event
  // filter dropped it, which isn't logged as an error.
  if (SDL_PushEvent(&e) < 0) Log::Error(std::string("synthetic input: ") + SDL_GetError());
}

}  // namespace

void Finger(FingerAction action, int finger, float x, float y, int windowWidth, int windowHeight) {
  if (!Ready()) return;
  SDL_Event f{};
  f.type = action == FingerAction::Down ? SDL_FINGERDOWN : action == FingerAction::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
  f.tfinger.timestamp = SDL_GetTicks();
  f.tfinger.touchId = kTouchDevice;
  f.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window: x 320 in a window 1280 wide becomes
  // 0.25. A size of zero or less gives 0 instead of a division by zero.
  f.tfinger.x = windowWidth > 0 ? x / static_cast<float>(windowWidth) : 0.0f;
  f.tfinger.y = windowHeight > 0 ? y / static_cast<float>(windowHeight) : 0.0f;
  f.tfinger.pressure = action == FingerAction::Up ? 0.0f : 1.0f;
  Push(f);
  // What SDL synthesises for the mouse from a touch: marked as coming from touch.
  SDL_Event m{};
  if (action == FingerAction::Move) {
    m.type = SDL_MOUSEMOTION;
    m.motion.which = SDL_TOUCH_MOUSEID;
    // Mouse events carry whole pixels, so the fraction is cut off: 12.7 becomes 12.
    m.motion.x = static_cast<int>(x);
    m.motion.y = static_cast<int>(y);
    m.motion.state = SDL_BUTTON_LMASK;
  } else {
    m.type = action == FingerAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.state = action == FingerAction::Down ? SDL_PRESSED : SDL_RELEASED;
    m.button.clicks = 1;
    m.button.x = static_cast<int>(x);
    m.button.y = static_cast<int>(y);
  }
  Push(m);
}

// The mouse id stays zero from the initializer, so this isn't marked as coming from touch, unlike
// the mouse events Finger pushes.
void MouseButton(bool down, float x, float y) {
  if (!Ready()) return;
  SDL_Event m{};
  m.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  m.button.button = SDL_BUTTON_LEFT;
  m.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  m.button.clicks = 1;
  m.button.x = static_cast<int>(x);
  m.button.y = static_cast<int>(y);
  Push(m);
}

void MouseMotion(float x, float y) {
  if (!Ready()) return;
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = static_cast<int>(x);
  m.motion.y = static_cast<int>(y);
  Push(m);
}

}  // namespace engine::SyntheticInput
