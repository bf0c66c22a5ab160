#pragma once
// ScenePlayer: opens the main-menu window at the start of a level.
#include <functional>

#include "engine/core/behaviour.h"

class ScenePlayer : public engine::Behaviour {
 public:
  // Shows the MainMenu window; OnHidedCallback runs when the menu is hidden.
  void Show(std::function<void()> OnHidedCallback);

 private:
  void OnMenuShowed() {}
};
