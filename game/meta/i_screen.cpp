#include "game/meta/i_screen.h"

namespace {
// The screen's own object unless it names another (set up may come before the screen woke).
engine::GameObject* HolderOf(IScreen& screen) {
  engine::GameObject* holder = screen._windowHolder.get();
  return holder ? holder : screen.gameObject();
}
}  // namespace

void IScreen::Show() { HolderOf(*this)->SetActive(true); }

void IScreen::Hide() { HolderOf(*this)->SetActive(false); }
