#pragma once
// GameplayUI: the in-level window (type Ingame).
// Stand-in: a plain window plus the static event that ends a level; the stage buttons, the photo
// step and the end-of-level advertisement are still to be built.
// OnShouldWinLevel is cleared between tests (static registry).
#include "engine/core/event.h"
#include "game/framework/ui_window.h"

class GameplayUI : public QUELM::UI::UIWindow {
 public:
  // The level should finish now (the player took the photo, or a bonus level ran out).
  static engine::Event<> OnShouldWinLevel;

 private:
  static const bool resetRegistered;
};
