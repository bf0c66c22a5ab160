/*
 * Puts a copy of the wheel into the window and ties the exit button to the main window while this
 * one is shown.
 */
#include "game/meta/whindow_wheel.h"

#include "engine/core/scene.h"
#include "game/meta/window_manager.h"

void WhindowWheel::Awake() {
  // Checked only in Awake: a template registered later gives this window no wheel.
  if (_wheelRoot && engine::Templates::Has(kWheelTemplate))
    wheel = engine::Templates::Instantiate(kWheelTemplate, _wheelRoot.get());
}

void WhindowWheel::Show() {
  IWindow::Show();
  if (engine::Button* exit = _exitButton.get()) {
    // Removed before it is added, so a repeated Show leaves one handler.
    exit->onClick.Remove(this, &WhindowWheel::Exit);
    exit->onClick.Add(this, &WhindowWheel::Exit);
  }
}

void WhindowWheel::Hide() {
  IWindow::Hide();
  if (engine::Button* exit = _exitButton.get()) exit->onClick.Remove(this, &WhindowWheel::Exit);
}

void WhindowWheel::Exit() {
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Main, false);
}
