#pragma once
// ColorPicker: the dye swatches of the colour stage.
// Stand-in: it keeps the level's colours and the swatch buttons it is given, and shows and hides
// its object for the brush (ShowToolPopUps); making one swatch per colour and dyeing with the
// chosen one are still to be built.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"

class ColorPicker : public engine::Behaviour {
 public:
  // Once per level, with the level's colours (none on a bonus level).
  void SetUpColorPicker(std::vector<engine::Color> colors) { _colors = std::move(colors); }
  // On screen while the brush is out.
  void ShowColorPicker() { gameObject()->SetActive(true); }
  void HideColorPicker() { gameObject()->SetActive(false); }
  // The swatch buttons; the level clicks the first when the colour stage starts.
  const std::vector<engine::Ref<engine::Button>>& GetButtons() const { return _buttons; }

  std::vector<engine::Color> _colors;
  std::vector<engine::Ref<engine::Button>> _buttons;
};
