#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/detail/physics_system.h"
#include "engine/physics/detail/world3d.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Direction components smaller than this run parallel to a box face.
constexpr float kParallelDirection = 1e-12f;

// The share s in [0, 1] of the segment from `start` along `move` that lies inside the box of
// half extents `half` about the origin (in the box's own axes): none when the segment misses it.
bool SegmentMeetsBox(glm::vec3 start, glm::vec3 move, glm::vec3 half) {
  float enter = 0.0f, exit = 1.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(move[i]) < kParallelDirection) {
      if (std::abs(start[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - start[i]) / move[i], t2 = (half[i] - start[i]) / move[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  return true;
}

void SetStartInside(RaycastHit& hit, const Collider& collider, glm::vec3 origin, glm::vec3 dir) {
  hit = RaycastHit{};
  hit.collider = const_cast<Collider*>(&collider);
  hit.point = origin;
  hit.normal = -dir;
  hit.distance = 0.0f;
}

}  // namespace

ColliderVolume ColliderVolume::OrientedBox(const glm::mat4& world, glm::vec3 center, glm::vec3 size) {
  ColliderVolume v;
  v.kind = ColliderVolume::Kind::Box;
  v.center = glm::vec3(world * glm::vec4(center, 1.0f));
  for (int i = 0; i < 3; ++i) {
    glm::vec3 column(world[i]);
    float length = glm::length(column);
    glm::vec3 unit(0.0f);
    unit[i] = 1.0f;
    v.axes[i] = length > 0.0f ? column / length : unit;
    v.halfExtents[i] = size[i] * 0.5f * length;
  }
  return v;
}

bool ColliderVolume::Contains(glm::vec3 point, float margin) const {
  return SweptContains(point, glm::vec3(0.0f), margin);
}

bool ColliderVolume::SweptContains(glm::vec3 point, glm::vec3 move, float margin) const {
  // Moving the volume by t * move over the point is moving the point by -t * move over the volume.
  if (kind == Kind::Sphere) {
    // The point seen from the sphere's old centre, against the segment the centre travelled.
    const glm::vec3 start = point - center + move;
    const float squared = glm::dot(move, move);
    const float along = squared > 0.0f ? glm::clamp(glm::dot(start, move) / squared, 0.0f, 1.0f) : 0.0f;
    return glm::length(start - move * along) <= radius + margin;
  }
  // In the box's axes, from where the point was seen from the box's old place to where it is now.
  const glm::vec3 now = point - center;
  glm::vec3 startLocal, moveLocal;
  for (int i = 0; i < 3; ++i) {
    startLocal[i] = glm::dot(now + move, axes[i]);
    moveLocal[i] = -glm::dot(move, axes[i]);
  }
  return SegmentMeetsBox(startLocal, moveLocal, halfExtents + glm::vec3(margin));
}

// ---------------------------------------------------------------- Collider

Collider::Collider() : system_(detail::PhysicsSystem::Acquire()) {}

Collider::~Collider() {
  if (!system_) return;
  if (registered_) system_->world3d().Remove(*this);  // freed without OnDisable: exits are dropped
}

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = GetComponentInParent<Rigidbody>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

Bounds Collider::bounds() const {
  ColliderVolume v = WorldVolume();
  glm::vec3 extent(v.radius);
  if (v.kind == ColliderVolume::Kind::Box) {
    extent = glm::abs(v.axes[0]) * v.halfExtents[0] + glm::abs(v.axes[1]) * v.halfExtents[1] +
             glm::abs(v.axes[2]) * v.halfExtents[2];
  }
  return {v.center - extent, v.center + extent};
}

void Collider::OnEnable() {
  if (!system_) return;
  system_->world3d().Add(*this);
  registered_ = true;
}

void Collider::OnDisable() {
  if (!system_ || !registered_) return;
  registered_ = false;
  system_->world3d().Remove(*this);
  system_->events().Deliver();
}

// ---------------------------------------------------------------- BoxCollider

ColliderVolume BoxCollider::WorldVolume() const {
  return ColliderVolume::OrientedBox(transform()->localToWorldMatrix(), center_, size_);
}

bool BoxCollider::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const {
  float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  glm::vec3 dir = direction / length;
  glm::mat4 world = transform()->localToWorldMatrix();
  if (glm::determinant(glm::mat3(world)) == 0.0f) return false;  // flattened: nothing to hit
  glm::mat4 toLocal = glm::inverse(world);
  // In local space the ray keeps its parameter: a local point at t is the world point at t.
  glm::vec3 o(toLocal * glm::vec4(origin, 1.0f));
  glm::vec3 d(toLocal * glm::vec4(dir, 0.0f));
  glm::vec3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
  if (glm::all(glm::greaterThanEqual(o, lo)) && glm::all(glm::lessThanEqual(o, hi))) {
    SetStartInside(hit, *this, origin, dir);
    return true;
  }
  float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < kParallelDirection) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    exit = std::min(exit, t2);
  }
  if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return false;
  glm::vec3 localNormal(0.0f);
  localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
  hit = RaycastHit{};
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = enter;
  hit.point = origin + dir * enter;
  hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
  return true;
}

// ---------------------------------------------------------------- SphereCollider

ColliderVolume SphereCollider::WorldVolume() const {
  ColliderVolume v;
  v.kind = ColliderVolume::Kind::Sphere;
  v.center = transform()->TransformPoint(center_);
  glm::vec3 scale = glm::abs(transform()->lossyScale());
  v.radius = radius_ * std::max({scale.x, scale.y, scale.z});
  return v;
}

bool SphereCollider::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const {
  float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  glm::vec3 dir = direction / length;
  ColliderVolume sphere = WorldVolume();
  glm::vec3 m = origin - sphere.center;
  float c = glm::dot(m, m) - sphere.radius * sphere.radius;
  if (c <= 0.0f) {
    SetStartInside(hit, *this, origin, dir);
    return true;
  }
  float b = glm::dot(m, dir);
  float discriminant = b * b - c;
  if (b > 0.0f || discriminant < 0.0f) return false;  // pointing away, or passing by
  float t = -b - std::sqrt(discriminant);
  if (t > maxDistance) return false;
  hit = RaycastHit{};
  hit.collider = const_cast<SphereCollider*>(this);
  hit.distance = std::max(t, 0.0f);
  hit.point = origin + dir * hit.distance;
  hit.normal = glm::normalize(hit.point - sphere.center);
  return true;
}

}  // namespace engine
