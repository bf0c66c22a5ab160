/*
 * Ties the exit button to the main window from Show until Hide.
 */
#include "game/meta/window_collection.h"

#include "game/meta/window_manager.h"

void WindowCollection::Show() {
  IWindow::Show();
  if (engine::Button* exit = _exitButton.get()) {
    // Show can run again without a Hide between; removing first keeps one handler on the button.
    exit->onClick.Remove(this, &WindowCollection::Exit);
    exit->onClick.Add(this, &WindowCollection::Exit);
  }
}

void WindowCollection::Hide() {
  IWindow::Hide();
  if (engine::Button* exit = _exitButton.get()) exit->onClick.Remove(this, &WindowCollection::Exit);
}

void WindowCollection::Exit() {
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Main, false);
}
