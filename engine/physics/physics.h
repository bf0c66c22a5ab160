#pragma once
// 3D queries over the current world's enabled 3D colliders (there is no 3D simulation).
// Rays that start inside a box or sphere hit it at distance 0; mesh triangles are hit from both
// sides. Settings are statics reset between tests.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Ref<Collider> collider;  // null when nothing was hit
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit, facing the ray; the reverse of the ray for a ray starting inside
  float distance = 0.0f;
  // --- meshes only
  int triangleIndex = -1;
  glm::vec2 textureCoord{0.0f};           // the mesh uv at the hit (zero when the mesh has none)
  glm::vec3 barycentricCoordinate{0.0f};  // weights of the triangle's three corners

  explicit operator bool() const { return collider.get() != nullptr; }
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  // --- settings
  static inline bool queriesHitTriggers = true;
  // Layer pairs whose trigger volumes ignore each other (symmetric).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // --- queries
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  // The nearest hit within maxDistance on colliders whose layer is in the mask.
  static RaycastHit Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                            LayerMask layerMask = LayerMask::Everything());
  // Every collider the ray meets (its first hit on each), nearest first.
  static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = kUnlimited,
                                            LayerMask layerMask = LayerMask::Everything());
  // The same along a ray, such as a camera casts through a screen point.
  static RaycastHit Raycast(const Ray& ray, float maxDistance = kUnlimited,
                            LayerMask layerMask = LayerMask::Everything()) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
  }
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                            LayerMask layerMask = LayerMask::Everything()) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
  }
  // Every enabled collider on the mask's layers, in the order they were enabled, for callers that
  // test volumes themselves (particles dying inside them). Valid until colliders change.
  static std::vector<Collider*> CollidersOn(LayerMask layerMask);
};

}  // namespace engine
