#pragma once
// ConfettiCannon: throws a spray of confetti from its object each time it is enabled: `count`
// pieces over `seconds`, each at a speed drawn between minSpeed and maxSpeed and in a direction
// up to spreadDegrees either side of the object's up. An engine burst throws every piece at the
// same speed, so the pieces of one burst fly as one thin arc; drawn speeds scatter them.
//
// It throws from the frame after it is enabled, so whoever places it when it is shown
// (PlacingConfetti) has done so first.
//
// Lifetime: the particle system is a weak reference (its own object's, normally).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/particles/particle_system.h"

class ConfettiCannon : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> particles;
  int count = 90;
  float seconds = 0.35f;
  float minSpeed = 2.0f;
  float maxSpeed = 5.0f;
  float spreadDegrees = 30.0f;

  void OnEnable() override;
  void Update() override;

 private:
  int thrown = 0;
  float elapsed = 0.0f;
  bool waiting = false;  // enabled this frame: throws from the next
};
