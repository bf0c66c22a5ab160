#include "game/mechanics/grid_cell.h"

#include <glm/glm.hpp>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

int GridCell::grids = 0;
std::vector<engine::Ref<engine::GameObject>> GridCell::targets;

const bool GridCell::resetRegistered = engine::StaticRegistry::Register("game.GridCell", [] {
  grids = 0;
  targets.clear();
});

void GridCell::RemoveTargets() {
  for (const engine::Ref<engine::GameObject>& target : targets)
    if (engine::GameObject* left = target.get()) engine::Destroy(left);
  targets.clear();
  ResetGrids();
}

void GridCell::OnEnable() {
  (void)resetRegistered;
  const glm::vec3 at = transform()->position();
  const glm::vec2 cell(at.x, at.y);
  if (!engine::Physics2D::Raycast(cell, cell, kProbeLength, kBeardMask)) return;
  // A target that could not be made (no such template, logged) is not counted: it could never be
  // foamed, and the stage would wait for it.
  engine::GameObject* target = engine::Templates::Instantiate(_targetTemplate.name);
  if (!target) return;
  target->transform()->position(at);
  target->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  targets.emplace_back(target);
  ++grids;
  engine::Log::Info("triiger entered (" + gameObject()->name() + ")");
}
