#pragma once
// TrailControll: the trail of a cutting or painting tool. At every spawn point of the tool's path
// (ISpawnOnMove, called by ToolController) it emits one long-lived, still particle into the trail
// emitter of the scene; the customer's core camera draws those particles into the cut mask, which
// the hair materials read (white: untouched).
//
//   useHelper true   over the matching area (probed under SpawnPoint) opaque red into the order
//                    emitter, elsewhere opaque blue into the trail emitter; a sweep's points all go
//                    where its probe said;
//   useHelper false  `_trailColor` into the trail emitter: the dye given by the colour picker on a
//                    painting trail, opaque red on a non-painting one (set at set-up).
//
// The emitters live in the scene, not in the tool: the object tagged emitterTag is the trail
// emitter and its first child the order emitter. Every tool's trail finds the same ones and
// clears them at its set-up (when the level makes its tools); resetTrail clears them when a new
// customer sits down (ClearEmitters on levels without a trail tool).
//
// Warning: coupled to the scene. The gameplay scene builds the emitters (trail_emitters.h) and
// the hair materials read the mask (hair_composers.h); the matching area's material must have a
// main texture whose alpha marks the area (above 0.5).
//
// Lifetime: the emitters and the spawn point are held by weak reference; without emitters
// nothing is emitted (a configuration fault, logged at set-up).
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/physics/layer_mask.h"
#include "game/mechanics/i_spawn_on_move.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine
class TrailSwitcher;

class TrailControll : public engine::Behaviour, public ISpawnOnMove {
 public:
  static constexpr const char* kDefaultEmitterTag = "Trail";
  static constexpr engine::Color32 kOrderColor{255, 0, 0, 255};  // over the matching area
  static constexpr engine::Color32 kTrailColor{0, 0, 255, 255};  // elsewhere

  // --- scene content (the tool template)
  std::string emitterTag = kDefaultEmitterTag;
  engine::LayerMask matchingAreaLayer;
  engine::Ref<engine::Transform> SpawnPoint;  // where particles are born
  engine::Color32 _trailColor{255, 255, 255, 255};
  bool spawnOnTrim = false;
  bool painter = true;    // false: paints opaque red whatever colour it was given
  bool useHelper = true;  // split into matching area (red) and elsewhere (blue)
  float size = 0.0f;      // particle size (diameter, world units)
  int duration = 0;       // particle lifetime, whole seconds
  float spawnDelta = 0.0f;

  // --- found at set-up
  engine::Ref<engine::ParticleSystem> _trailEmitter;
  engine::Ref<engine::ParticleSystem> _orderTrailEmitter;
  engine::Ref<TrailSwitcher> trailSwitcher;

  // --- ISpawnOnMove
  bool SpawnOnTrim() const override { return spawnOnTrim; }
  float SpawnDelta() const override { return spawnDelta; }
  void Spawn(glm::vec3 direction, float delta) override;

  // --- calls from other parts
  void SetUP();
  // Clears every particle of both emitters (a new customer starts uncut).
  void resetTrail();
  // The same for the emitters tagged `tag` when no trail of a tool is at hand: a level whose
  // tools leave no trail (foam, razor) must not show the last level's trail in its mask.
  static void ClearEmitters(const std::string& tag);
  // The colour picker's dye. A non-painting trail keeps its red: the dye is not for it.
  void SetColor(engine::Color32 color) {
    if (painter) _trailColor = color;
  }
  void SetBrushSize(float brushSize) { size = brushSize; }
  // The spawn point lies over the matching area (see matching_area_probe.h).
  bool IsOnMatchingArea() const;

  // --- lifecycle
  void Awake() override { SetUP(); }
};
