#pragma once
// VFX: one pooled effect, the root of a few particle systems played together. VFXController takes
// it from its pool, places and plays it, and hands it back after `duration` seconds (ResetVFX).
// The systems in `paintable` take their particles' start colours from the shared gradient.
//
// Lifetime: the systems are weak references (an effect whose systems went plays what is left).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/particles/particle_system.h"
#include "game/effects/vfx_types.h"

class VFX : public engine::Behaviour {
 public:
  // Where a free effect waits, out of sight.
  static constexpr glm::vec3 kRestingPosition{0.0f, 0.0f, 10.0f};

  VFXtypes::VFXTypes type = VFXtypes::VFXTypes::hair;
  bool inUse = false;
  float duration = 1.0f;  // seconds the effect stays out
  std::vector<engine::Ref<engine::ParticleSystem>> PS;
  std::vector<engine::Ref<engine::ParticleSystem>> paintable;

  // Shows the object and plays every system of PS.
  void play();
  // Each particle of the paintable systems starts with a colour taken at random from `gradient`.
  void SetGradient(const engine::Gradient& gradient);
  // Back to the pool: its systems stopped and cleared, at the resting position, hidden, free.
  void ResetVFX();
};
