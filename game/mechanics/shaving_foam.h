#pragma once
// ShavingFoam: the foam can of the foam stage, on the can's nozzle with a 3D trigger (and a
// Rigidbody, so the trigger hears the targets). Every foam target the nozzle touches (GridCell)
// becomes a blob of foam: the target is destroyed, the count of targets on the face goes down and
// one particle of the foam system is emitted where the target was, kFoamLift towards the viewer,
// lasting until the razor wipes it (ShavingTool). When the last target goes, FinishedShavingFoam
// is raised (the in-level window moves on to the next stage) and the last blob is still laid.
//
// The foam system is made from _particleSystemObj the first time the can is shown (its Start, or
// the first target it touches if that comes earlier) and shared with the razor through the static
// _particleSystem; it goes when the can goes (with the level's tools).
//
// Departures from the design: the foam system's object is made where the template says
// (instancePosition; the design's (0, 0, -5) lies behind this game's camera, which would leave the
// foam undrawn); "finished foam" is an ordinary log line (the design writes it as an
// error, which here would keep a fault recording of every bearded level); a target already taken
// in this frame is not counted twice; the end is raised when a touch brings the count to zero,
// once, not again for a count below zero.
//
// Warning: coupled to the scene. In the design whatever collider enters the nozzle is taken for a
// target and destroyed, so the nozzle's layer must meet the foam targets' layer and no other
// (layers.h). A mend: only colliders on targetLayers are taken (the template names the targets'
// layer), so a scene that forgot the layer settings does not lose the customer's head to the can.
//
// Lifetime: the event does not own its subscribers (see engine/core/event.h); the foam system and
// its object are held weakly. The statics are reset between tests (static registry).
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

class ShavingFoam : public engine::Behaviour {
 public:
  // How far in front of a target its blob is laid.
  static constexpr glm::vec3 kFoamLift{0.0f, 0.0f, -3.0f};

  // --- scene content
  engine::TemplateRef _particleSystemObj;  // holds the foam particle system
  // Where the foam system's object is made. The blobs lie where they are laid (world space), but
  // a camera sorts them as one by their object's place: it decides what the foam covers.
  glm::vec3 instancePosition{0.0f, 0.0f, -5.0f};
  engine::LayerMask targetLayers = engine::LayerMask::Everything();  // what the nozzle takes for targets

  // --- state
  engine::Ref<engine::GameObject> _instance;  // the made foam system's object
  static engine::Ref<engine::ParticleSystem> _particleSystem;

  // The last target of the beard has been foamed.
  static engine::Event<> FinishedShavingFoam;

  // --- lifecycle
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  void MakeFoam();
  static const bool resetRegistered;
};
