/*
 * Switches one effect object on by event and off by its own enabling.
 */
#include "game/effects/vfx_after_open_instrument.h"

#include "game/ui/result_ui.h"

void VFXAfterOpenInstrument::Awake() {
  ResultUI::OnInstrumentOpened.Add(this, &VFXAfterOpenInstrument::OnInstrumentOpened);
}

// Hiding here keeps an effect shown earlier from still being visible when the object is enabled
// again.
void VFXAfterOpenInstrument::OnEnable() {
  if (engine::GameObject* effect = VFX.get()) effect->SetActive(false);
}

void VFXAfterOpenInstrument::OnDestroy() {
  ResultUI::OnInstrumentOpened.Remove(this, &VFXAfterOpenInstrument::OnInstrumentOpened);
}

void VFXAfterOpenInstrument::OnInstrumentOpened() {
  if (engine::GameObject* effect = VFX.get()) effect->SetActive(true);
}
