/*
 * Passes the static 2D queries on to the 2D world of the physics system, and the layer pair
 * settings to the 2D matrix, which is reached without that system. The queries look the system up
 * on each call; without one they return an empty hit, null or an empty list. The single overlap
 * queries take the first entry of the list the world returns.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/component.h"
#include "engine/physics/detail/physics_system.h"
#include "engine/physics/detail/settings.h"
#include "engine/physics/detail/world2d.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  detail::LayerMatrix2D().Ignore(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return detail::LayerMatrix2D().IsIgnored(layerA, layerB);
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  return system ? system->world2d().Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(glm::vec2 point, LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  if (!system) return nullptr;
  // An empty list becomes null here, so a caller can't tell a point that hit nothing from a
  // missing physics system.
  auto found = system->world2d().OverlapPoint(point, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapCircle(glm::vec2 center, float radius, LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  if (!system) return nullptr;
  // Shares the world's circle query with OverlapCircleAll; only the last argument differs, true
  // here and false there.
  auto found = system->world2d().OverlapCircle(center, radius, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 center, float radius, LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  return system ? system->world2d().OverlapCircle(center, radius, layerMask, false) : std::vector<Collider2D*>{};
}

void Physics2D::SyncTransforms() {
  // Does nothing when there is no physics system.
  if (auto* system = detail::PhysicsSystem::Find()) system->world2d().Sync();
}

}  // namespace engine
