#pragma once
// Marks an object (and its children's colliders) as a mover for 3D trigger volumes. There is no 3D
// simulation: the object moves only when game code moves it. A trigger and a collider raise trigger
// callbacks only when at least one of them has an enabled Rigidbody on its object or a parent.
#include "engine/core/behaviour.h"

namespace engine {

class Rigidbody final : public Behaviour {};

}  // namespace engine
