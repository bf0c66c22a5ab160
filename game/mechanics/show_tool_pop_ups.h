#pragma once
// ShowToolPopUps: on the brush of the colour stage. While its object is enabled the colour
// picker of the scene's level runner (SceneLevel::GetColorPicker) is shown, so the swatches are
// on screen exactly while the brush is out.
#include "engine/core/behaviour.h"

class ShowToolPopUps : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
