/*
 * Passes the static 3D queries on to the 3D world of the physics system, and the layer pair
 * settings to a matrix that is reached without that system. The queries look the system up on each
 * call and keep no pointer to it. When there is none they answer as if nothing was hit, so callers
 * need no check of their own.
 */
#include "engine/physics/physics.h"

#include "engine/core/component.h"
#include "engine/physics/detail/physics_system.h"
#include "engine/physics/detail/settings.h"
#include "engine/physics/detail/world3d.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// An empty hit may be asked for its object, transform or body: the answer is null.
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  detail::LayerMatrix3D().Ignore(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return detail::LayerMatrix3D().IsIgnored(layerA, layerB);
}

RaycastHit Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  if (!system) return {};
  auto hits = system->world3d().Raycast(origin, direction, maxDistance, layerMask, true);
  // A miss gives an empty list, on which front() would be undefined.
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  return system ? system->world3d().Raycast(origin, direction, maxDistance, layerMask, false)
                : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::CollidersOn(LayerMask layerMask) {
  auto* system = detail::PhysicsSystem::Find();
  return system ? system->world3d().CollidersOn(layerMask) : std::vector<Collider*>{};
}

}  // namespace engine
