#include "game/meta/i_screen.h"

void IScreen::Awake() {
  if (!_windowHolder) _windowHolder = gameObject();
}

void IScreen::Show() {
  if (engine::GameObject* holder = _windowHolder.get()) holder->SetActive(true);
}

void IScreen::Hide() {
  if (engine::GameObject* holder = _windowHolder.get()) holder->SetActive(false);
}
