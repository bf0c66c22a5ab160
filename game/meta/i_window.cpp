/*
 * Applies the configured state at start through the virtual Show and Hide; without a holder both
 * do nothing and IsShown is false.
 */
#include "game/meta/i_window.h"

void IWindow::Start() {
  if (state == WindowStates::enabled)
    Show();
  else
    Hide();
}

void IWindow::Show() {
  if (engine::GameObject* holder = _WindowHolder.get()) holder->SetActive(true);
}

void IWindow::Hide() {
  if (engine::GameObject* holder = _WindowHolder.get()) holder->SetActive(false);
}

bool IWindow::IsShown() const {
  const engine::GameObject* holder = _WindowHolder.get();
  return holder && holder->activeSelf();
}
