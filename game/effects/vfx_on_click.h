#pragma once
// VfxOnCLick: an effect that plays while the pointer is held. At creation it is stopped
// (VFXHolder hidden, every system of PS stopped); the frame the pointer goes down it plays
// (VFXHolder shown, the systems played), the frame it comes up it stops again.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"

class VfxOnCLick : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> VFXHolder;
  std::vector<engine::Ref<engine::ParticleSystem>> PS;

  void Awake() override;
  void Update() override;

 private:
  void Play();
  void Stop();
  bool _once = true;  // the next press plays
};
