/*
 * Switches windows by kind, keeping each one's state in step with its Show or Hide. Other code
 * reaches it through the static windowManager.
 */
#include "game/meta/window_manager.h"

#include "engine/base/static_registry.h"

engine::Ref<WindowManager> WindowManager::windowManager;
const bool WindowManager::resetRegistered =
    engine::StaticRegistry::Register("WindowManager", [] { windowManager.reset(); });

void WindowManager::Awake() { (void)resetRegistered; }

// Set in Start rather than Awake, so code that runs earlier finds the reference empty and must
// check it.
void WindowManager::Start() { windowManager = this; }

void WindowManager::Show(Windows kind, bool additive) {
  for (const auto& ref : _windows) {
    IWindow* w = ref.get();
    if (!w) continue;
    if (w->window == kind) {
      // The state is set before the call, so a window's own Show or Hide already sees the new
      // value.
      w->state = WindowStates::enabled;
      w->Show();
    } else if (!additive) {
      w->state = WindowStates::disabled;
      // Runs for windows that are already hidden too, so a Hide override must bear repeated calls.
      w->Hide();
    }
  }
}

void WindowManager::Hide(Windows kind) {
  for (const auto& ref : _windows) {
    IWindow* w = ref.get();
    if (!w || w->window != kind) continue;
    w->state = WindowStates::disabled;
    w->Hide();
  }
}

// Returns the first match in list order, whereas Show and Hide act on every window of the kind.
IWindow* WindowManager::Find(Windows kind) const {
  for (const auto& ref : _windows)
    if (IWindow* w = ref.get(); w && w->window == kind) return w;
  return nullptr;
}
