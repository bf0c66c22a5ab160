/*
 * Emits confetti at an even rate after each enabling. OnEnable resets the counters; Update works
 * out how many pieces should be out by now and emits those not yet thrown.
 */
#include "game/ui/confetti_cannon.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void ConfettiCannon::OnEnable() {
  thrown = 0;
  elapsed = 0.0f;
  waiting = true;
}

void ConfettiCannon::Update() {
  engine::ParticleSystem* system = particles.get();
  if (!system || thrown >= count) return;
  if (waiting) {
    waiting = false;
    return;
  }
  elapsed += engine::Time::deltaTime();
  // Rounded up, so pieces start with the first time step: 0.1 s of 0.35 with count 90 gives 25.7,
  // so 26 are due. A duration of 0 or less makes all of them due at once.
  const int due = seconds > 0.0f ? std::min(count, static_cast<int>(std::ceil(elapsed / seconds * count))) : count;
  const glm::vec3 from = transform()->position();
  for (; thrown < due; ++thrown) {
    const float angle = glm::radians(engine::Random::Range(-spreadDegrees, spreadDegrees));
    // Angle 0 gives (0, 1, 0), the object's own up.
    const glm::vec3 direction = transform()->rotation() * glm::vec3(std::sin(angle), std::cos(angle), 0.0f);
    engine::ParticleSystem::EmitParams piece;
    piece.position = from;
    piece.velocity = direction * engine::Random::Range(minSpeed, maxSpeed);
    system->Emit(piece);
  }
}
