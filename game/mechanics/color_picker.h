#pragma once
// ColorPicker: the row of dye swatches of the colour stage, in the in-level window. SetUpColorPicker
// gives the swatches the level's colours (repeating them when there are more swatches than
// colours) and binds each swatch's click to ButtonPressed; a press moves the selection mark to the
// swatch and gives its colour to the brush's model, the brush's trail (what it paints, when it
// paints with its own colour) and the effect pool. The picker is on screen exactly while the brush
// is out (ShowToolPopUps); the level presses the first swatch when the colour stage starts.
//
// Departures from the design, each a mend: a swatch press finds the effect pool itself when no
// ShowColorPicker found it yet, and skips what is missing (a trail, a tool, the pool) instead of
// failing; a set-up binds the clicks once (a second set-up of the level does not press twice).
//
// Lifetime: every field is a weak reference; the click bindings carry an EventKey of the picker,
// so they go with it (engine/core/event.h).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class ToolController;
class TrailControll;
class VFXController;

class ColorPicker : public engine::Behaviour {
 public:
  // --- scene content (same order as the swatches on screen)
  std::vector<engine::Ref<engine::Image>> Colors;              // the swatches' faces, tinted by the dye
  std::vector<engine::Ref<engine::GameObject>> ActiveButtons;  // the selection mark of each swatch
  std::vector<engine::Ref<engine::Button>> buttons;            // the pressable swatches

  // --- found in the scene
  engine::Ref<VFXController> vFXController;
  engine::Ref<TrailControll> _trailControll;
  engine::Ref<engine::GameObject> prevPressed;
  engine::Ref<ToolController> _toolController;

  // --- calls from other parts
  // Once per level, with the level's colours (none when the level has no settings).
  void SetUpColorPicker(const std::vector<engine::Color>& colors);
  // On screen while the brush is out.
  void ShowColorPicker();
  void HideColorPicker();
  // The swatch buttons; the level clicks the first when the colour stage starts.
  const std::vector<engine::Ref<engine::Button>>& GetButtons() const { return buttons; }
  const std::vector<engine::Ref<engine::Image>>& GetColorImages() const { return Colors; }

  // A swatch was pressed: its face and its selection mark.
  void ButtonPressed(engine::Image* image, engine::GameObject* mark);
};
