/*
 * Removes a hair scrap whose height leaves its band, crediting the vacuum counter first if one is
 * found.
 */
#include "game/mechanics/destroy_after_fall.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/mechanics/vacuum_counter.h"

void DestroyAfterFall::Awake() { _transform = transform(); }

void DestroyAfterFall::Update() {
  const float y = transform()->position().y;
  // Both limits are exclusive: with -5 and 5, a scrap at exactly -5 goes.
  if (y > _minYBeforeDestruction && y < _maxYBeforeDestruction) return;
  enabled(false);
  if (VacuumCounter* counter = engine::FindObjectOfType<VacuumCounter>()) {
    ++counter->collectedStars;
    counter->CheckWin();
  }
  engine::Destroy(gameObject());
}
