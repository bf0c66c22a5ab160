/*
 * Holds the settings of the 2D colliders and turns them into local-space shape pieces. Enabling a
 * collider adds it to the 2D world of the physics system acquired at construction; disabling
 * removes it and delivers queued events. Setters that alter geometry store the value and then bump
 * a version through ShapeChanged, without touching the world themselves. LocalShapes has the
 * subclass append its pieces, offset already added.
 */
#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/detail/physics_system.h"
#include "engine/physics/detail/world2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// ---------------------------------------------------------------- Collider2D

Collider2D::Collider2D() : system_(detail::PhysicsSystem::Acquire()) {}

Collider2D::~Collider2D() {
  if (!system_) return;
  // Normally OnDisable has removed the record already; a collider freed without it ends its
  // contacts quietly (the queued exits find this collider gone and are dropped).
  if (record_) system_->world2d().Remove(*this);
}

void Collider2D::isTrigger(bool trigger) { isTrigger_ = trigger; }

void Collider2D::offset(glm::vec2 value) {
  offset_ = value;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The search is not resumed past a disabled body: the result is then null even if a higher
  // parent has an enabled one.
  Rigidbody2D* body = GetComponentInParent<Rigidbody2D>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider2D::OnEnable() {
  if (system_) system_->world2d().Add(*this);
}

void Collider2D::OnDisable() {
  if (!system_ || !record_) return;
  system_->world2d().Remove(*this);
  system_->events().Deliver();
}

std::vector<ColliderShape2D> Collider2D::LocalShapes() const {
  std::vector<ColliderShape2D> shapes;
  AppendShapes(shapes);
  return shapes;
}

// ---------------------------------------------------------------- shapes

void CircleCollider2D::radius(float value) {
  radius_ = std::abs(value);
  ShapeChanged();
}

void CircleCollider2D::AppendShapes(std::vector<ColliderShape2D>& out) const {
  out.push_back({ColliderShape2D::Kind::Circle, {offset()}, radius_});
}

void BoxCollider2D::size(glm::vec2 value) {
  size_ = glm::abs(value);
  ShapeChanged();
}

void BoxCollider2D::AppendShapes(std::vector<ColliderShape2D>& out) const {
  // Size (2, 1) at offset (1, 0) gives corners (0, -0.5), (2, -0.5), (2, 0.5), (0, 0.5), in
  // counter-clockwise order.
  glm::vec2 half = size_ * 0.5f, c = offset();
  out.push_back({ColliderShape2D::Kind::Polygon,
                 {c + glm::vec2(-half.x, -half.y), c + glm::vec2(half.x, -half.y), c + glm::vec2(half.x, half.y),
                  c + glm::vec2(-half.x, half.y)},
                 0.0f});
}

void EdgeCollider2D::points(std::vector<glm::vec2> value) {
  points_.clear();
  for (glm::vec2 p : value) {
    // Compares exactly, and only with the last point kept: A, A, B, A becomes A, B, A.
    if (points_.empty() || points_.back() != p) points_.push_back(p);
  }
  ShapeChanged();
}

void EdgeCollider2D::AppendShapes(std::vector<ColliderShape2D>& out) const {
  // Starting at 1 pairs each point with its predecessor, so zero or one point appends nothing.
  for (size_t i = 1; i < points_.size(); ++i) {
    out.push_back({ColliderShape2D::Kind::Segment, {points_[i - 1] + offset(), points_[i] + offset()}, 0.0f});
  }
}

}  // namespace engine
