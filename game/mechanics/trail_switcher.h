#pragma once
// TrailSwitcher: a probe beside a trail that tells whether its spawn point lies anywhere on the
// matching area (alpha above 0). Nothing in the game calls it; the trail keeps a reference.
//
// Lifetime: every reference is weak.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class TrailSwitcher : public engine::Behaviour {
 public:
  std::string emitterTag = "Trail";
  engine::Ref<engine::Transform> spawnPoint;
  engine::LayerMask matchingAreaLayer;
  engine::Ref<engine::ParticleSystem> trail;
  engine::Ref<engine::ParticleSystem> orderTrail;

  bool IsOnMatchingArea() const;
};
