#pragma once
// MenuUI: the start-of-level menu window (type MainMenu), shown over the in-level window at the
// start of every level. On the very first level it waits for a tap on the scene (not on an
// interface element, and never while the barbershop scene is open); from the second level on
// play starts at once. Then it raises MenuHided, which hides it (announcing the first stage in
// the in-level window), and sets GameManager::playing.
//
// Lifetime: the tap routine belongs to this window and stops when it is hidden; the Hide
// subscription to MenuHided is made by Show and removed by Hide. MenuHided does not own its
// subscribers (see engine/core/event.h) and is cleared between tests (static registry).
#include <functional>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/graphics/camera.h"
#include "game/framework/ui_window.h"

class GameplayUI;

class MenuUI : public QUELM::UI::UIWindow {
 public:
  // The menu is done and play begins.
  static engine::Event<> MenuHided;

  // --- scene content
  engine::Ref<engine::Camera> _renderCamera;        // not used by the window's logic
  engine::Ref<engine::GameObject> startGameButton;  // the tap-to-play prompt; it lets taps through
  engine::Ref<engine::GameObject> _bonusAnouncer;   // banner announcing a bonus level
  engine::Ref<GameplayUI> _gameplayUI;              // found in the scene on first need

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

  static const bool resetRegistered;
};
