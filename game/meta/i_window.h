#pragma once
// IWindow: the base of the barbershop scene's windows. A window shows and hides its holder (a
// child object, so the window's own behaviour and routines keep running while it is hidden). At
// start it takes the state the scene gave it; afterwards WindowManager sets the state.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/meta/windows.h"

class IWindow : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::GameObject> _WindowHolder;  // shown and hidden
  WindowStates state = WindowStates::disabled;    // the initial state, then WindowManager's
  Windows window = Windows::Main;

  // --- showing
  virtual void Show();
  virtual void Hide();
  bool IsShown() const;

  void Start() override;
};
