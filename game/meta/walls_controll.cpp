/*
 * Hides and shows wall pieces by their distance from one reference point, in a coroutine that
 * Awake starts and that loops until it is stopped.
 */
#include "game/meta/walls_controll.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"

void WallsControll::Awake() {
  if (!_transform) _transform = transform();
  StartWallSet();
}

void WallsControll::StartWallSet() {
  // One routine at a time: starting again while it runs only restarts it.
  if (routine) StopCoroutine(routine);
  routine = StartCoroutine(WallSet());
}

void WallsControll::ResetWalls() {
  StopAllCoroutines();
  // The handle is cleared too, so a later StartWallSet does not try to stop a routine that has
  // already ended.
  routine = {};
  for (const auto& wall : _walls)
    if (engine::Transform* piece = wall.get(); piece && !piece->gameObject()->activeSelf())
      piece->gameObject()->SetActive(true);
}

void WallsControll::ApplyWalls() {
  const engine::Transform* self = _transform.get();
  if (!self) return;
  const glm::vec3 at = self->position();
  for (const auto& wall : _walls) {
    engine::Transform* piece = wall.get();
    if (!piece) continue;
    // With _distance at 21, a piece 20.9 away is hidden and one exactly 21 away is shown.
    const bool shown = glm::distance(piece->position(), at) >= _distance;
    if (piece->gameObject()->activeSelf() != shown) piece->gameObject()->SetActive(shown);
  }
}

engine::Routine WallsControll::WallSet() {
  while (true) {
    ApplyWalls();
    co_await engine::NextFrame{};
  }
}
