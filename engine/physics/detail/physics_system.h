#pragma once
// The physics frame system of one world: the 2D world, the 3D colliders, and the event queue.
//
// Lifetime: made (and installed in its world's Physics slot) when the first physics component
// of a world is constructed; every physics component holds one reference and releases it in its
// destructor; the last release uninstalls and frees the system. Components are freed only by
// their world, while it exists, so the system never outlives its world nor touches a gone one,
// and the plain pointer each component keeps to it cannot dangle.
#include <memory>

#include "engine/core/world.h"
#include "engine/physics/detail/physics_events.h"

namespace engine::detail {

class World2D;
class World3D;

class PhysicsSystem final : public FrameSystem {
 public:
  // The current world's system, made and installed if need be; adds a reference. Null (with an
  // error message) when there is no world.
  static PhysicsSystem* Acquire();
  // The current world's system, or null when it has no physics component.
  static PhysicsSystem* Find();
  void Release();

  ~PhysicsSystem() override;

  World2D& world2d() { return *world2d_; }
  World3D& world3d() { return *world3d_; }
  EventQueue& events() { return events_; }

  // --- frame system
  // Simulates 2D, checks 3D trigger volumes, then delivers the callbacks.
  void FixedStep(float dt) override;

 private:
  explicit PhysicsSystem(World& world);

  World& world_;
  int references_ = 0;
  EventQueue events_;
  std::unique_ptr<World2D> world2d_;
  std::unique_ptr<World3D> world3d_;
};

}  // namespace engine::detail
