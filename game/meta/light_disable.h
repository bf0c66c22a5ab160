#pragma once
// LightDisable: in the gameplay scene. Lights add up across loaded scenes, so while the barbershop
// (which brings its own light) is open, the gameplay scene's light goes off, two frames after the
// switch, and comes back two frames after play resumes.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class LightDisable : public engine::Behaviour {
 public:
  static constexpr int kFramesBeforeSwitch = 2;

  // --- scene content
  engine::Ref<engine::GameObject> _Light;
  bool _once = true;  // true while the light is meant to be on

  void LateUpdate() override;

 private:
  engine::Routine SwitchLater(bool on);
};
