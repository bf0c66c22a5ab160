#pragma once
// HairScrapSpawner: drops hair scraps along the tool's path on bonus levels (ISpawnOnMove). Each
// call adds the sweep's step to the path walked; once that exceeds spawnDelta, a copy of one of
// the scrap templates (chosen at random) appears at the spawner, unrotated, under the scrap pool
// (the object tagged poolParentTag, found at creation), and the walk starts again. The scraps fall
// with 2D physics and lie on the level's bounds until the vacuum takes them (VacuumCounter).
//
// A scrap takes a colour from the shared gradient (_curColor, the bonus customer's hair colours,
// written by the level) at a random point, so each tuft has the hair's colour with some variety;
// an empty gradient leaves the template's colour (the design keeps it always, which drops brown
// tufts from a blonde head). Scraps lie in the pool's depth, in front of the customer and behind
// the tool.
//
// Lifetime: the scraps belong to the pool, not to the spawner; its transform and the pool are
// weak references. _curColor is reset between tests (static registry).
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "game/mechanics/i_spawn_on_move.h"

namespace engine {
class Transform;
}

class HairScrapSpawner : public engine::Behaviour, public ISpawnOnMove {
 public:
  static constexpr const char* kDefaultPoolTag = "HairScrapPool";

  // --- scene content (the tool template)
  float spawnDelta = 0.0f;  // path length between two scraps
  bool spawnOnTrim = false;
  std::string poolParentTag = kDefaultPoolTag;
  std::vector<std::string> _hairScrapSprites;  // scrap template names; must not be empty

  // --- state
  static engine::Gradient _curColor;
  float movedDistance = 0.0f;
  engine::Ref<engine::Transform> t;
  engine::Ref<engine::Transform> pool;

  static void SetColor(const engine::Gradient& gradient) { _curColor = gradient; }

  // --- ISpawnOnMove
  bool SpawnOnTrim() const override { return spawnOnTrim; }
  float SpawnDelta() const override { return spawnDelta; }
  void Spawn(glm::vec3 direction, float delta) override;

  // --- lifecycle
  void Awake() override;

 private:
  bool reportedNoTemplates = false;
  bool reportedNoPool = false;
  static const bool resetRegistered;
};
