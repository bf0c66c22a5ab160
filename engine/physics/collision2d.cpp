/*
 * Reaches the other object through its collider, and gives null when that reference is empty.
 */
#include "engine/physics/collision2d.h"

#include "engine/core/game_object.h"

namespace engine {

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
