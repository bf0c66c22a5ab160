#pragma once
// 3D colliders for queries and trigger volumes (there is no 3D simulation): box and sphere here,
// the mesh in mesh_collider.h. Shapes follow their object's world transform.
//
// Trigger volumes: once per fixed step, every enabled trigger collider is checked against every
// other enabled collider, provided at least one of the two belongs to an object with a Rigidbody
// (on itself or a parent; see rigidbody.h) and their layers collide (Physics::IgnoreLayerCollision).
// When they start or stop overlapping, OnTriggerEnter / OnTriggerExit reach every behaviour of both
// objects. Disabling or destroying a collider that overlaps others delivers the exits at once,
// while both colliders still exist, to objects that are not being destroyed.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/graphics/mesh.h"

namespace engine {

class Rigidbody;
struct RaycastHit;
namespace detail {
class PhysicsSystem;
}

// The world-space volume a collider takes for trigger checks.
struct ColliderVolume {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};         // box: unit axes as columns
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere

  // A box of the given local centre and size under a world matrix, as an oriented box.
  static ColliderVolume OrientedBox(const glm::mat4& world, glm::vec3 center, glm::vec3 size);

  // --- points (touching counts as inside; `margin` grows the volume on every side)
  bool Contains(glm::vec3 point, float margin = 0.0f) const;
  // The point is inside the volume somewhere along a move that ended here: the volume, moved back
  // by `move` and carried forward to where it is, passes over it.
  bool SweptContains(glm::vec3 point, glm::vec3 move, float margin = 0.0f) const;
};

class Collider : public Behaviour {
 public:
  ~Collider() override;

  // --- settings
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool trigger) { isTrigger_ = trigger; }

  // --- relations
  // The enabled Rigidbody on this object or the nearest parent that has one.
  Rigidbody* attachedRigidbody() const;

  // --- queries
  // The ray's first meeting with this collider within maxDistance; direction need not be unit.
  // Box and sphere: a ray starting inside hits at distance 0.
  virtual bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const = 0;
  // The world-space box the collider lies in.
  virtual Bounds bounds() const;
  virtual ColliderVolume WorldVolume() const = 0;

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider();

 private:
  detail::PhysicsSystem* system_ = nullptr;  // outlives this collider (see physics_system.h)
  bool isTrigger_ = false;
  bool registered_ = false;
};

class BoxCollider final : public Collider {
 public:
  // --- shape (local space)
  glm::vec3 center() const { return center_; }
  void center(glm::vec3 value) { center_ = value; }
  glm::vec3 size() const { return size_; }
  void size(glm::vec3 value) { size_ = glm::abs(value); }

  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const override;
  ColliderVolume WorldVolume() const override;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

// A sphere stays round: the largest scale of the transform sizes it.
class SphereCollider final : public Collider {
 public:
  // --- shape (local space)
  glm::vec3 center() const { return center_; }
  void center(glm::vec3 value) { center_ = value; }
  float radius() const { return radius_; }
  void radius(float value) { radius_ = value < 0.0f ? -value : value; }

  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const override;
  ColliderVolume WorldVolume() const override;

 private:
  glm::vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
