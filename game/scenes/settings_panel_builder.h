#pragma once
// The sound and vibration settings: a canvas of their own over the gameplay windows (under the
// preloader) with a gear button in the lower right corner that opens a card holding the two
// switches and a close button. A switch is a round button with its feature's icon; a red bar
// crosses it out while the feature is off (the toggle is on).
//
//   Settings (canvas)        SettingsLogic
//     SettingsButton         Button (gear): SettingsLogic::_Show
//     Panel                  dimmed screen, blocks the pointer: SettingsLogic::_holder (hidden)
//       Card, Title
//       Sound, Vibration     Toggle (face, icon, the Off mark as its graphic)
//       Close                Button: SettingsLogic::_exit
namespace scenes {

void BuildSettingsPanel(int sortingOrder);

}  // namespace scenes
