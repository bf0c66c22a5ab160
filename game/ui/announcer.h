#pragma once
// Announcer: the praise effect when the player starts cutting in the right place
// (TrimmEventsManager::StartedTrimmingRight), at most once per cool-down drawn between
// _timeBeforeNextAnnouncer.x and .y seconds. The in-level window turns it on and off with the
// level (InitAnnoucer, DeInitAnnouncer).
//
// Lifetime: subscribed between InitAnnoucer and DeInitAnnouncer; the cool-down is its own routine.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"

class Announcer : public engine::Behaviour {
 public:
  engine::Ref<engine::ParticleSystem> _announcer;
  glm::vec2 _timeBeforeNextAnnouncer{2.0f, 4.0f};  // cool-down range, seconds
  bool _coolDown = true;                           // ready to play
  engine::RoutineHandle _routine;

  void InitAnnoucer();
  void DeInitAnnouncer();
  void PlayAnnouncer();

  void OnDisable() override;

 private:
  engine::Routine CoolDown();
};
