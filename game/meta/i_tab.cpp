/*
 * Links a tab button to its screen. Opening shows the screen, reports the tab's name to the group,
 * gives a light haptic and hides the closed look; closing reverses only the visuals and reports
 * nothing.
 */
#include "game/meta/i_tab.h"

#include "game/effects/vibration_custom.h"
#include "game/meta/tab_group.h"

void ITab::Open() {
  if (IScreen* screen = _correspondingScreen.get()) screen->Show();
}

void ITab::Close() {
  if (IScreen* screen = _correspondingScreen.get()) screen->Hide();
}

void TabAccessories::Awake() {
  if (engine::Button* button = _tabButton.get()) button->onClick.Add(this, &TabAccessories::Open);
}

void TabAccessories::Open() {
  ITab::Open();
  TabGroup::InvokeTabOpened(_tabName);
  VibrationCustom::Vibrate(VibrationCustom::LightImpact);
  if (engine::GameObject* closedLook = _toggleButton.get()) closedLook->SetActive(false);
}

void TabAccessories::Close() {
  ITab::Close();
  if (engine::GameObject* closedLook = _toggleButton.get()) closedLook->SetActive(true);
}
