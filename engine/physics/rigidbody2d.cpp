/*
 * Keeps a component's stored settings and its Box2D body in agreement. A setter stores the value
 * first and then, where there is a physics system, has the 2D world apply it; velocity goes
 * straight to the body. Motion getters read the live body through record_ and fall back on the
 * stored value or the transform while there is none. Forces, move targets and impulses given
 * before the body exists are only stored here, for the world to use. Angles are degrees here and
 * radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/physics/detail/physics_system.h"
#include "engine/physics/detail/world2d.h"

namespace engine {
namespace {
// Null both without a record and with a record whose body is not made yet, so callers need one
// test for the two cases.
b2Body* BodyOf(detail::BodyRecord* record) { return record ? record->body : nullptr; }
}  // namespace

Rigidbody2D::Rigidbody2D() : system_(detail::PhysicsSystem::Acquire()) {}

// Takes a component that is still registered out of the world, which holds a reference to it.
// Unlike OnDisable, this delivers no events.
Rigidbody2D::~Rigidbody2D() {
  if (!system_) return;
  if (record_) system_->world2d().Remove(*this);
}

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::OnEnable() {
  if (system_) system_->world2d().Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (!system_ || !record_) return;
  system_->world2d().Remove(*this);
  // Must follow Remove, so that contacts ended by the removal are among the events delivered.
  system_->events().Deliver();
}

// ---------------------------------------------------------------- settings
// Settings reach an existing body at once; contacts a change ends are reported right away.

void Rigidbody2D::bodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!system_) return;
  system_->world2d().ApplySettings(*this);
  system_->events().Deliver();
}

void Rigidbody2D::gravityScale(float scale) {
  gravityScale_ = scale;
  if (system_) system_->world2d().ApplySettings(*this);
}

void Rigidbody2D::mass(float kilograms) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too; isfinite refuses infinity. The old mass stays in force.
  if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
    Log::Error("Rigidbody2D.mass must be above zero, got " + std::to_string(kilograms) + " on " + ToString());
    return;
  }
  mass_ = kilograms;
  if (system_) system_->world2d().ApplySettings(*this);
}

void Rigidbody2D::drag(float value) {
  // Negative values become 0. With 0 as the first argument NaN also gives 0, because std::max
  // returns its first argument when the comparison is false.
  drag_ = std::max(0.0f, value);
  if (system_) system_->world2d().ApplySettings(*this);
}

void Rigidbody2D::angularDrag(float value) {
  angularDrag_ = std::max(0.0f, value);
  if (system_) system_->world2d().ApplySettings(*this);
}

void Rigidbody2D::freezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (system_) system_->world2d().ApplySettings(*this);
}

void Rigidbody2D::simulated(bool value) {
  if (value == simulated_) return;
  simulated_ = value;
  if (!system_) return;
  system_->world2d().ApplySettings(*this);
  system_->events().Deliver();
}

// ---------------------------------------------------------------- motion

glm::vec2 Rigidbody2D::velocity() const {
  b2Body* body = BodyOf(record_);
  return body ? glm::vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : velocity_;
}

void Rigidbody2D::velocity(glm::vec2 value) {
  velocity_ = value;
  if (b2Body* body = BodyOf(record_)) {
    body->SetLinearVelocity({value.x, value.y});
    // A sleeping body is skipped by the step, so a non-zero velocity has to wake it; setting zero
    // lets it sleep on.
    if (value != glm::vec2(0.0f)) body->SetAwake(true);
  }
}

float Rigidbody2D::angularVelocity() const {
  b2Body* body = BodyOf(record_);
  return body ? glm::degrees(body->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* body = BodyOf(record_)) {
    body->SetAngularVelocity(glm::radians(degreesPerSecond));
    if (degreesPerSecond != 0.0f) body->SetAwake(true);
  }
}

glm::vec2 Rigidbody2D::position() const {
  if (b2Body* body = BodyOf(record_)) return {body->GetPosition().x, body->GetPosition().y};
  glm::vec3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (b2Body* body = BodyOf(record_)) return glm::degrees(body->GetAngle());
  // Turns the x axis by the transform's rotation and measures its angle: a quarter turn about z
  // gives (0, 1), so 90. This stays within -180 to 180, while a body's own angle keeps counting
  // past a full turn.
  glm::vec3 xAxis = transform()->rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return glm::degrees(std::atan2(xAxis.y, xAxis.x));
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (mode == ForceMode2D::Force) {
    // Forces add up until the step, with or without a body: (1, 0) and then (2, 0) act as (3, 0).
    // An impulse instead changes a live body's velocity at once.
    pendingForce_ += force;  // acts during the next step
    return;
  }
  if (b2Body* body = BodyOf(record_)) {
    body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    pendingImpulse_ += force;
  }
}

// Only the last target set before a step counts, as each call replaces the one before.
void Rigidbody2D::MovePosition(glm::vec2 target) { moveTarget_ = target; }

}  // namespace engine
