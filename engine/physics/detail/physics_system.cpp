#include "engine/physics/detail/physics_system.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/detail/world2d.h"
#include "engine/physics/detail/world3d.h"

namespace engine::detail {
namespace {

// Live systems, one per world that has physics components. Entries leave with their system.
std::vector<PhysicsSystem*>& Systems() {
  static std::vector<PhysicsSystem*> systems;
  return systems;
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world), world2d_(std::make_unique<World2D>(events_)), world3d_(std::make_unique<World3D>(events_)) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Find() {
  if (!World::HasCurrent()) return nullptr;
  World& world = World::Current();
  for (PhysicsSystem* s : Systems()) {
    if (&s->world_ == &world) return s;
  }
  return nullptr;
}

PhysicsSystem* PhysicsSystem::Acquire() {
  if (!World::HasCurrent()) {
    Log::Error("a physics component was made with no world running; it will take no part in physics");
    return nullptr;
  }
  PhysicsSystem* system = Find();
  if (!system) {
    World& world = World::Current();
    system = new PhysicsSystem(world);  // freed by the last Release()
    Systems().push_back(system);
    world.SetSystem(FrameSlot::Physics, system);
  }
  ++system->references_;
  return system;
}

void PhysicsSystem::Release() {
  if (--references_ > 0) return;
  // The last component of this world is being freed by the world itself, so the world is alive.
  if (world_.GetSystem(FrameSlot::Physics) == this) world_.SetSystem(FrameSlot::Physics, nullptr);
  std::erase(Systems(), this);
  delete this;
}

void PhysicsSystem::FixedStep(float dt) {
  world2d_->Step(dt);
  events_.Deliver();
  world3d_->UpdateTriggers();
  events_.Deliver();
}

}  // namespace engine::detail
