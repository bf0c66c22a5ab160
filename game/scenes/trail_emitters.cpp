/*
 * Sets up two particle systems, parent and child, that hold whatever particles other code puts
 * into them, and one renderer on the parent that draws both. Both pass through the same helper, so
 * they share the layer, world space and particle limit.
 */
#include "game/scenes/trail_emitters.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "game/mechanics/trail_controll.h"
#include "game/scenes/layers.h"

namespace scenes {
namespace {

// Particles one customer may leave (a trail point every few hundredths of a world unit): far
// more than a level's strokes lay down.
constexpr int kTrailCapacity = 30000;

engine::ParticleSystem* StillParticles(engine::GameObject& object) {
  object.layer(layers::kTrail);
  auto* system = object.AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  system->main.looping = false;
  system->main.startSpeed = 0.0f;
  system->main.simulationSpace = engine::ParticleSimulationSpace::World;
  system->main.maxParticles = kTrailCapacity;
  // With emission, shape and start speed all off, nothing spawns by itself and a particle gets no
  // starting push from the system.
  system->emission.enabled = false;
  system->emission.rateOverTime = 0.0f;
  system->shape.enabled = false;
  return system;
}

}  // namespace

engine::GameObject* BuildTrailEmitters() {
  engine::GameObject* trail = engine::GameObject::Create("TrailEmitter");
  trail->tag(TrailControll::kDefaultEmitterTag);
  StillParticles(*trail);
  engine::GameObject* order = engine::GameObject::Create("OrderTrailEmitter", trail->transform());
  engine::ParticleSystem* orderParticles = StillParticles(*order);
  auto* renderer = trail->AddComponent<engine::ParticleSystemRenderer>();
  renderer->renderShape = engine::ParticleRenderShape::Disc;
  // The child has no renderer of its own, so without this entry its particles would not be drawn.
  renderer->alsoDraw = {orderParticles};
  return trail;
}

}  // namespace scenes
