/*
 * Shows the colour picker on enable and hides it on disable; the level runner is looked up afresh
 * each time, and a missing runner or picker makes the call do nothing.
 */
#include "game/mechanics/show_tool_pop_ups.h"

#include "engine/core/world.h"
#include "game/level/scene_level.h"
#include "game/mechanics/color_picker.h"

namespace {
ColorPicker* ScenePicker() {
  SceneLevel* runner = engine::FindObjectOfType<SceneLevel>();
  return runner ? runner->GetColorPicker() : nullptr;
}
}  // namespace

void ShowToolPopUps::OnEnable() {
  if (ColorPicker* picker = ScenePicker()) picker->ShowColorPicker();
}

void ShowToolPopUps::OnDisable() {
  if (ColorPicker* picker = ScenePicker()) picker->HideColorPicker();
}
