#pragma once
// HairVFXControll: asks for an effect along the tool's path (ISpawnOnMove). For a sweep point
// whose distance from the tool (the length of `direction`) is an exact multiple of
// timeBeforeNextVFX (its floating-point remainder is 0), an effect of VFXtype appears at the
// spawner, plus a shower of coins on a bonus level. The first point of every sweep lies at the
// tool, so that is one effect a frame while the tool moves, and one more at every later point an
// exact multiple away.
//
// Lifetime: the game manager and the own transform are weak references (the manager is looked
// up in the scene again while missing, never made; without one nothing is asked for).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/effects/vfx_types.h"
#include "game/mechanics/i_spawn_on_move.h"

namespace engine {
class Transform;
}
class GameManager;

class HairVFXControll : public engine::Behaviour, public ISpawnOnMove {
 public:
  // --- scene content (the tool template)
  VFXtypes::VFXTypes VFXtype = VFXtypes::VFXTypes::hair;
  float spawnDelta = 0.0f;
  bool spawnOnTrim = false;
  float timeBeforeNextVFX = 1.0f;  // path length between two effects within a sweep

  // --- state
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Transform> _transform;

  // --- ISpawnOnMove
  bool SpawnOnTrim() const override { return spawnOnTrim; }
  float SpawnDelta() const override { return spawnDelta; }
  void Spawn(glm::vec3 direction, float delta) override;

  void Awake() override;
};
