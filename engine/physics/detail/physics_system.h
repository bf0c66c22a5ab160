#pragma once
// The physics frame system of one world: the 2D world, the 3D colliders, and the event queue.
//
// Lifetime: made and installed in its world's Physics slot when the first physics component of a
// world is constructed; the world owns it and destroys it after its objects, when it goes.
// Components are freed only by their world, before its systems, so the plain pointer each
// component keeps to the system cannot dangle.
#include <memory>

#include "engine/core/world.h"
#include "engine/physics/detail/physics_events.h"

namespace engine::detail {

class World2D;
class World3D;

class PhysicsSystem final : public FrameSystem {
 public:
  // The current world's system, made and installed if need be. Null (with an error message) when
  // there is no world.
  static PhysicsSystem* Acquire();
  // The current world's system, or null when it has had no physics component yet.
  static PhysicsSystem* Find();

  ~PhysicsSystem() override;

  World2D& world2d() { return *world2d_; }
  World3D& world3d() { return *world3d_; }
  EventQueue& events() { return events_; }

  // --- frame system
  // Simulates 2D, checks 3D trigger volumes, then delivers the callbacks.
  void FixedStep(float dt) override;

 private:
  PhysicsSystem();

  EventQueue events_;
  std::unique_ptr<World2D> world2d_;
  std::unique_ptr<World3D> world3d_;
};

}  // namespace engine::detail
