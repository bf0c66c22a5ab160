#pragma once
// Trigger and collision events, queued while the physics world works and delivered afterwards
// (the 2D engine forbids changes to its world inside its callbacks).
//
// Lifetime: events hold weak references. An event whose colliders no longer exist when its turn
// comes is dropped; receivers are looked up at delivery, and behaviours being destroyed are skipped.
#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision2d.h"

namespace engine::detail {

struct PhysicsEvent {
  enum class Kind { TriggerEnter2D, TriggerExit2D, CollisionEnter2D, CollisionExit2D, TriggerEnter, TriggerExit };
  Kind kind = Kind::TriggerEnter2D;
  // --- 2D
  Ref<Collider2D> colliderA2D, colliderB2D;
  Ref<Rigidbody2D> bodyA, bodyB;
  std::vector<ContactPoint2D> contacts;  // normals point from A towards B
  glm::vec2 velocityA{0.0f}, velocityB{0.0f};
  // --- 3D
  Ref<Collider> colliderA, colliderB;
};

class EventQueue {
 public:
  void Push(PhysicsEvent event) { queue_.push_back(std::move(event)); }
  // Delivers every queued event in order, including those that callbacks queue meanwhile. A call
  // made from inside a callback returns at once: the running delivery takes care of the rest.
  void Deliver();
  size_t size() const { return queue_.size(); }

 private:
  std::deque<PhysicsEvent> queue_;
  bool delivering_ = false;
};

}  // namespace engine::detail
