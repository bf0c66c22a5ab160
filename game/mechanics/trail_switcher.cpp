/*
 * Samples the matching area's alpha under the spawn point; a missing point counts as outside.
 */
#include "game/mechanics/trail_switcher.h"

#include "engine/core/transform.h"
#include "game/mechanics/matching_area_probe.h"

bool TrailSwitcher::IsOnMatchingArea() const {
  const engine::Transform* point = spawnPoint.get();
  return point && MatchingAreaAlpha(point->position(), matchingAreaLayer) > 0.0f;
}
