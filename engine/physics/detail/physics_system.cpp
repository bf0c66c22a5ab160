/*
 * Finds or makes the physics system in the current world's Physics slot and runs its fixed step.
 * Acquire installs the system on first need, while Find only looks. The 2D and 3D worlds share one
 * event queue.
 */
#include "engine/physics/detail/physics_system.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/detail/world2d.h"
#include "engine/physics/detail/world3d.h"

namespace engine::detail {

PhysicsSystem::PhysicsSystem()
    : world2d_(std::make_unique<World2D>(events_)), world3d_(std::make_unique<World3D>(events_)) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Find() {
  if (!World::HasCurrent()) return nullptr;
  return dynamic_cast<PhysicsSystem*>(World::Current().GetSystem(FrameSlot::Physics));
}

PhysicsSystem* PhysicsSystem::Acquire() {
  if (!World::HasCurrent()) {
    Log::Error("a physics component was made with no world running; it will take no part in physics");
    return nullptr;
  }
  if (PhysicsSystem* system = Find()) return system;
  World& world = World::Current();
  return static_cast<PhysicsSystem*>(
      &world.InstallSystem(FrameSlot::Physics, std::unique_ptr<PhysicsSystem>(new PhysicsSystem())));
}

void PhysicsSystem::FixedStep(float dt) {
  world2d_->Step(dt);
  // 2D events go out before the 3D check, so whatever their callbacks change is in place when
  // UpdateTriggers looks.
  events_.Deliver();
  world3d_->UpdateTriggers();
  events_.Deliver();
}

}  // namespace engine::detail
