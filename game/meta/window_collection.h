#pragma once
// WindowCollection: the collection window; its exit goes back to the main window. The tabs and
// their screens live in its TabGroup.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/meta/i_window.h"

class WindowCollection : public IWindow {
 public:
  // --- scene content
  engine::Ref<engine::Button> _exitButton;

  void Show() override;
  void Hide() override;

 private:
  void Exit();
};
