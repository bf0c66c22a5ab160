#pragma once
// The enabled 3D colliders of a world, their ray casts and their trigger overlaps (engine-internal).
//
// Colliders register in OnEnable and leave in OnDisable (or their destructor); overlapping pairs
// are kept as weak references and compared once per fixed step.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"

namespace engine::detail {

class EventQueue;

class World3D {
 public:
  explicit World3D(EventQueue& events) : events_(events) {}

  // --- membership of enabled colliders
  void Add(Collider& collider);
  // Ends the collider's overlaps: their exit events are queued.
  void Remove(Collider& collider);

  // --- trigger volumes: queues enter and exit events
  void UpdateTriggers();

  // --- queries
  std::vector<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                                  bool nearestOnly) const;
  std::vector<Collider*> CollidersOn(LayerMask mask) const;

 private:
  struct Overlap {
    Ref<Collider> a, b;  // a registered before b
  };
  void QueueEvent(bool enter, const Overlap& overlap);

  EventQueue& events_;
  std::vector<Collider*> colliders_;  // registration order
  std::vector<Overlap> overlaps_;
};

// --- volume tests (touching counts as overlapping)
bool VolumesOverlap(const ColliderVolume& a, const ColliderVolume& b);

}  // namespace engine::detail
