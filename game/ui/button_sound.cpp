/*
 * Plays the interface click for a button or toggle on the same object. A button plays it inside
 * its own event; a toggle only sets a flag, which LateUpdate turns into the sound.
 */
#include "game/ui/button_sound.h"

#include "engine/core/game_object.h"
#include "game/effects/interface_sounds.h"

void ButtonSound::Awake() {
  button = gameObject()->GetComponent<engine::Button>();
  toggle = gameObject()->GetComponent<engine::Toggle>();
  if (engine::Button* b = button.get()) b->onClick.Add(this, &ButtonSound::OnClick);
  if (engine::Toggle* t = toggle.get()) t->onValueChanged.Add(this, &ButtonSound::OnToggled);
}

void ButtonSound::OnDestroy() {
  if (engine::Button* b = button.get()) b->onClick.Remove(this, &ButtonSound::OnClick);
  if (engine::Toggle* t = toggle.get()) t->onValueChanged.Remove(this, &ButtonSound::OnToggled);
}

void ButtonSound::OnClick() { InterfaceSounds::Play(InterfaceSounds::Sound::button); }

void ButtonSound::OnToggled(bool /*value*/) { toggled = true; }

void ButtonSound::LateUpdate() {
  if (!toggled) return;
  // Cleared when the click plays, so several changes in one frame give one click.
  toggled = false;
  InterfaceSounds::Play(InterfaceSounds::Sound::button);
}
