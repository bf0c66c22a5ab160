#pragma once
// 2D physics settings and queries over the current world's 2D colliders.
//
// Queries see colliders enabled up to now (the physics world catches up with new colliders and
// moved transforms before answering). A query that starts inside a collider hits it at distance 0.
// Settings are statics reset between tests.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

class Transform;

struct RaycastHit2D {
  Ref<Collider2D> collider;  // null when nothing was hit
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};  // the surface normal; the reverse of the ray for a ray starting inside
  float distance = 0.0f;
  float fraction = 0.0f;  // distance as a share of the ray's length

  explicit operator bool() const { return collider.get() != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

class Physics2D {
 public:
  // --- settings
  static inline const glm::vec2 kDefaultGravity{0.0f, -9.81f};
  static inline glm::vec2 gravity = kDefaultGravity;  // read before every step
  static inline bool queriesHitTriggers = true;
  // Layer pairs that never touch (symmetric); all pairs collide by default.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // --- queries
  // The nearest collider on the ray within distance (unlimited by default).
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              LayerMask layerMask = LayerMask::Everything());
  // A collider containing the point, or null. Edges contain nothing.
  static Collider2D* OverlapPoint(glm::vec2 point, LayerMask layerMask = LayerMask::Everything());
  // A collider overlapping the circle, or null; OverlapCircleAll gives them all.
  static Collider2D* OverlapCircle(glm::vec2 center, float radius, LayerMask layerMask = LayerMask::Everything());
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius,
                                                   LayerMask layerMask = LayerMask::Everything());
  // Writes moved transforms and new colliders into the physics world now.
  static void SyncTransforms();
};

}  // namespace engine
