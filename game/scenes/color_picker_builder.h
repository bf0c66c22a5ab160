#pragma once
// The dye picker of the in-level window (ColorPicker): a row of round swatches above the stage
// buttons, each a button whose face the level's dye tints, with its selection mark around it.
//
//   ColorPicker                ColorPicker (switched off: on screen while the brush is out)
//     Swatch<i>                Button over its face (ColorPicker::Colors[i])
//       Mark                   the selection mark (ColorPicker::ActiveButtons[i]), hidden
#include "engine/core/transform.h"

class ColorPicker;

namespace scenes {

ColorPicker* BuildColorPicker(engine::Transform* ingameWindow);

}  // namespace scenes
