#pragma once
// The hair's flicker hint as the gameplay scene tunes it: a soft warm glow that rises and falls
// once per flicker, every few seconds while nothing is cut.
class FlickerController;

namespace scenes {

void ConfigureFlicker(FlickerController& flicker);

}  // namespace scenes
