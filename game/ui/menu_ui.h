#pragma once
// MenuUI: the start-of-level menu window (type MainMenu). On the very first level it waits for a
// tap; from the second level on play starts at once. Then it raises MenuHided, hides itself and
// sets GameManager::playing.
// Stand-in: the tap test is complete; the bonus banner, the level timer and the set-up of the
// in-level window's first stage are still to be built.
//
// Lifetime: the tap routine belongs to this window and stops when it is hidden; the Hide
// subscription to MenuHided is made by Show and removed by Hide. MenuHided is cleared between
// tests (static registry).
#include <functional>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/framework/ui_window.h"

class MenuUI : public QUELM::UI::UIWindow {
 public:
  // The menu is done and play begins.
  static engine::Event<> MenuHided;

  // --- window operations
  void Show(std::function<void()> onShowed, std::function<void()> onHided) override;
  void Hide() override;

  // --- tap test
  // The primary pointer went down this frame, not over the interface.
  bool CheckClicked() const;
  // The meta scene is open, or the pointer (or a touch that began this frame) is over an element.
  bool IsPointerOverUIObject() const;

 private:
  engine::Routine TapRoutine();
  void OnMenuHided() { Hide(); }

  static const bool resetRegistered;
};
