/*
 * Polls the foam's particle count while the razor is out and raises FinishedShaving once it is
 * zero. OnEnable clears _finished, which arms the check again for the next time the razor comes
 * out.
 */
#include "game/mechanics/shaving_tool.h"

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/mechanics/beard_holder.h"
#include "game/mechanics/shaving_foam.h"

engine::Event<> ShavingTool::FinishedShaving;
const bool ShavingTool::resetRegistered =
    engine::StaticRegistry::Register("ShavingTool", [] { FinishedShaving.Clear(); });

void ShavingTool::OnEnable() {
  (void)resetRegistered;
  if (BeardHolder* holder = engine::FindObjectOfType<BeardHolder>()) holder->StartShaving();
  _finished = false;
}

void ShavingTool::Update() {
  const engine::ParticleSystem* foam = ShavingFoam::_particleSystem.get();
  if (!foam || _finished || foam->particleCount() > 0) return;
  // Set before the event is raised, so the end already counts as reported while the subscribers
  // run.
  _finished = true;
  FinishedShaving();
  engine::Log::Info("finished shaving");
}
