#pragma once
// VFXAfterDelay: while enabled, each time the result's money choice is done
// (ResultUI::OnFinishedMatching) it starts its wait afresh (a running one is cancelled); after
// delayOnSpawn seconds it logs "true" and plays every system of `particles`.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"

class VFXAfterDelay : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  float delayOnSpawn = 0.0f;  // seconds

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinishedMatching();
  engine::Routine PlayAfterDelay();
  engine::RoutineHandle _routine;
};
