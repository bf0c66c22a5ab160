/*
 * Paints the swatches in the level's colours and passes the dye of a pressed swatch on to the
 * tool, the trail and the effects. SetUpColorPicker binds the clicks and hides the picker; each
 * click ends in ButtonPressed, which looks up what it needs in the scene and skips whatever is not
 * there.
 */
#include "game/mechanics/color_picker.h"

#include "engine/core/world.h"
#include "game/effects/vfx_controller.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trail_controll.h"

void ColorPicker::SetUpColorPicker(const std::vector<engine::Color>& colors) {
  if (!colors.empty()) {
    // Colours repeat in order: with 3 colours and 5 swatches, swatch 3 gets colour 0 and swatch 4
    // gets colour 1.
    for (size_t i = 0; i < Colors.size(); ++i)
      if (engine::Image* swatch = Colors[i].get()) swatch->color = colors[i % colors.size()];
    // Forgotten so that the next press finds the tool afresh.
    _toolController.reset();
    for (size_t i = 0; i < buttons.size(); ++i) {
      engine::Button* button = buttons[i].get();
      if (!button) continue;
      const engine::EventKey key{this, "swatch"};
      button->onClick.Remove(key);  // bound once, however many levels set the picker up
      engine::Ref<engine::Image> face = i < Colors.size() ? Colors[i] : engine::Ref<engine::Image>{};
      engine::Ref<engine::GameObject> mark =
          i < ActiveButtons.size() ? ActiveButtons[i] : engine::Ref<engine::GameObject>{};
      // The click holds the face, not its colour, so a swatch tinted later gives its new dye.
      button->onClick.Add(key, [this, face, mark] { ButtonPressed(face.get(), mark.get()); });
    }
  }
  HideColorPicker();
}

void ColorPicker::ShowColorPicker() {
  gameObject()->SetActive(true);
  if (!vFXController) vFXController = engine::FindObjectOfType<VFXController>();
}

void ColorPicker::HideColorPicker() { gameObject()->SetActive(false); }

void ColorPicker::ButtonPressed(engine::Image* image, engine::GameObject* mark) {
  if (engine::GameObject* previous = prevPressed.get(); previous && previous != mark) previous->SetActive(false);
  if (mark) mark->SetActive(true);
  prevPressed = mark;

  _trailControll = engine::FindObjectOfType<TrailControll>();
  if (!_toolController) _toolController = engine::FindObjectOfType<ToolController>();
  if (!vFXController) vFXController = engine::FindObjectOfType<VFXController>();
  if (!image) return;
  const engine::Color dye = image->color;
  if (ToolController* tool = _toolController.get()) tool->SetModelColor(dye);
  if (TrailControll* trail = _trailControll.get()) trail->SetColor(dye.ToColor32());
  if (VFXController* effects = vFXController.get()) effects->SetColor(engine::Gradient::Solid(dye));
}
