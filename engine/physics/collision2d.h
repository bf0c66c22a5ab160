#pragma once
// What a 2D collision callback is told. Seen from the object receiving the callback: `collider`
// and `rigidbody` are the other object's, `otherCollider` and `otherRigidbody` its own (the names
// game code knows from the usual engine API).
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

class GameObject;
class Transform;

struct ContactPoint2D {
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};   // unit, pointing from the other collider towards this one
  float separation = 0.0f;  // negative when the shapes overlap
};

struct Collision2D {
  Ref<Collider2D> collider;              // the other object's collider
  Ref<Collider2D> otherCollider;         // this object's collider
  Ref<Rigidbody2D> rigidbody;            // the other's body; null when it is static
  Ref<Rigidbody2D> otherRigidbody;       // this object's body
  std::vector<ContactPoint2D> contacts;  // where the shapes met; empty on exit
  glm::vec2 relativeVelocity{0.0f};      // the other's velocity minus this one's, at the contact

  // The other object.
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
