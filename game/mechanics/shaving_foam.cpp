/*
 * Turns each foam target the can touches into one emitted particle and counts the targets down in
 * GridCell::grids. MakeFoam builds the particle system on demand, from Start or from an earlier
 * touch, and stores it in a static that the razor polls. OnDestroy destroys the made object and
 * empties both references.
 */
#include "game/mechanics/shaving_foam.h"

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/mechanics/grid_cell.h"

engine::Event<> ShavingFoam::FinishedShavingFoam;
engine::Ref<engine::ParticleSystem> ShavingFoam::_particleSystem;
const bool ShavingFoam::resetRegistered = engine::StaticRegistry::Register("ShavingFoam", [] {
  FinishedShavingFoam.Clear();
  _particleSystem.reset();
});

void ShavingFoam::Start() { MakeFoam(); }

void ShavingFoam::MakeFoam() {
  (void)resetRegistered;
  // Start and every accepted touch come through here, so a living foam object must end the call or
  // each touch would add another system.
  if (_instance) return;
  engine::GameObject* made = engine::Templates::Instantiate(_particleSystemObj.name);
  if (!made) return;  // logged by the templates
  made->transform()->position(instancePosition);
  made->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _instance = made;
  _particleSystem = made->GetComponentInChildren<engine::ParticleSystem>();
}

void ShavingFoam::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* target = other.gameObject();
  if (!target || target->markedForDestruction()) return;  // taken already, in an earlier step of this frame
  if (!targetLayers.Contains(target->layer())) return;
  MakeFoam();
  const glm::vec3 at = target->transform()->position();
  engine::Destroy(target);
  // With grids at 1 both tests hold and this touch is the last. At 0 or below the first test
  // fails, so the event stays silent although the count still falls.
  const bool last = GridCell::grids > 0 && GridCell::grids - 1 <= 0;
  --GridCell::grids;
  // Held weakly across the event: what it sets off (the next stage) may take the foam away.
  const engine::Ref<engine::ParticleSystem> foam = _particleSystem;
  if (last) {
    FinishedShavingFoam();
    engine::Log::Info("finished foam");
  }
  if (engine::ParticleSystem* system = foam.get()) {
    engine::ParticleSystem::EmitParams blob;
    const glm::vec3 where = at + kFoamLift;
    // The emit position is read in the system's own simulation space, so a system not simulating
    // in world space needs the point converted.
    blob.position = system->main.simulationSpace == engine::ParticleSimulationSpace::World
                        ? where
                        : system->transform()->InverseTransformPoint(where);
    system->Emit(blob);
  }
}

void ShavingFoam::OnDestroy() {
  if (engine::GameObject* made = _instance.get()) engine::Destroy(made);
  _instance.reset();
  _particleSystem.reset();
}
