#pragma once
// 2D colliders: circle, box and edge chain here, the polygon in polygon_collider2d.h.
//
// A collider takes part in the 2D physics world while it is enabled and active. Its shape follows
// its object's transform (x, y, z-rotation and scale); without a Rigidbody2D on the object or a
// parent it is static. The physics objects behind it are made on the first physics step (or query)
// after it is enabled, so builders can set every field first, and removed when it is disabled.
//
// Layers: the collider's layer is its game object's layer (0..31), read every step.
//
// Contacts and triggers: enter and exit callbacks (Behaviour::OnTriggerEnter2D, ...) reach every
// behaviour of both objects after the physics step. Disabling or destroying a collider (or its
// body) while it touches another ends the contact at once: the exit callbacks are delivered right
// then, while both colliders still exist, to the behaviours of objects that are not being destroyed.
// Contacts and triggers need a dynamic body on at least one side.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsSystem;
class World2D;
struct ColliderRecord;
}  // namespace detail

// One piece of a collider's shape in its local space, before the transform is applied.
struct ColliderShape2D {
  enum class Kind { Circle, Polygon, Segment };
  Kind kind = Kind::Circle;
  std::vector<glm::vec2> points;  // circle: the centre; polygon: convex outline; segment: two ends
  float radius = 0.0f;            // circles only
};

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  // --- settings
  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool trigger);
  glm::vec2 offset() const { return offset_; }
  void offset(glm::vec2 value);

  // --- relations
  // The enabled Rigidbody2D on this object or the nearest parent that has one; null when static.
  Rigidbody2D* attachedRigidbody() const;

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;

  // The shape pieces in local space (offset applied, transform not yet).
  std::vector<ColliderShape2D> LocalShapes() const;

 protected:
  Collider2D();
  // Subclasses call this when a setting that changes the shape changes.
  void ShapeChanged() { ++shapeVersion_; }
  virtual void AppendShapes(std::vector<ColliderShape2D>& out) const = 0;

 private:
  friend class detail::World2D;
  detail::PhysicsSystem* system_ = nullptr;   // outlives this collider (see physics_system.h)
  detail::ColliderRecord* record_ = nullptr;  // set while enabled in the physics world
  bool isTrigger_ = false;
  glm::vec2 offset_{0.0f};
  uint64_t shapeVersion_ = 0;
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void radius(float value);

 protected:
  void AppendShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 size() const { return size_; }
  void size(glm::vec2 value);

 protected:
  void AppendShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  glm::vec2 size_{1.0f, 1.0f};
};

// An open chain of line segments through the points, solid from both sides.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& points() const { return points_; }
  // Repeated neighbouring points are dropped; fewer than two points make no segment.
  void points(std::vector<glm::vec2> value);
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

 protected:
  void AppendShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
