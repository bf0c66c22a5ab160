#pragma once
// How many foam targets a beard gives, worked out from its picture alone, without a physics world:
// the content check refuses a beard that gives none (its foam stage could never end). It follows
// the cells' probe (grid_cell.h) on the outline the beard's collider is made from
// (PolygonCollider2D::TraceSprite): a cell finds the beard when it lies inside it, or when the
// segment from the cell one unit along its own position vector crosses the beard's edge.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/sprite.h"

namespace beard_coverage {

// Where the beard lies in the world: its object's position (x, y) and uniform scale.
struct Placement {
  glm::vec2 position{0.0f};
  float scale = 1.0f;
};

// The number of cells (world x, y) whose probe meets the beard; a failure names `who` when the
// picture has no outline at all.
engine::Result<int> CountCells(const engine::Sprite& beard, const Placement& placement,
                               const std::vector<glm::vec2>& cells, const std::string& who);

}  // namespace beard_coverage
