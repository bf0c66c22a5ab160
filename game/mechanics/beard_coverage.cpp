/*
 * Counts the cells that would find a beard, using plain geometry. CountCells traces the sprite's
 * outline, moves it into world space and asks ProbeMeets about each cell, which tests for
 * containment first and then for an edge crossing.
 */
#include "game/mechanics/beard_coverage.h"

#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/polygon_tools.h"
#include "game/mechanics/grid_cell.h"

namespace beard_coverage {
namespace {

using Path = std::vector<glm::vec2>;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Segments p0-p1 and q0-q1 meet (touching counts).
bool SegmentsMeet(glm::vec2 p0, glm::vec2 p1, glm::vec2 q0, glm::vec2 q1) {
  // Solves p0 + t*r = q0 + u*s; the segments meet when t and u both lie in 0..1. For (0,0)-(2,0)
  // and (1,-1)-(1,1) the denominator is 4 and t = u = 0.5.
  const glm::vec2 r = p1 - p0, s = q1 - q0;
  const float denominator = Cross(r, s);
  const glm::vec2 qp = q0 - p0;
  if (denominator == 0.0f) return false;  // parallel: the ends of the neighbouring edges decide
  const float t = Cross(qp, s) / denominator, u = Cross(qp, r) / denominator;
  return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

bool ProbeMeets(const std::vector<Path>& paths, glm::vec2 cell) {
  const float length = glm::length(cell);
  if (!(length > 0.0f)) return false;  // a ray without a direction meets nothing (Physics2D)
  bool inside = false;                 // even-odd over every path, as the collider reads them
  // Each containing path flips the flag, so a point inside an outline and also inside a hole in it
  // ends up outside.
  for (const Path& path : paths) inside ^= engine::polygon::Contains(path, cell);
  if (inside) return true;
  // With a probe length of 1, cell (3,4) has length 5 and its probe ends at (3.6,4.8).
  const glm::vec2 end = cell + cell / length * GridCell::kProbeLength;
  for (const Path& path : paths)
    for (size_t i = 0; i < path.size(); ++i)
      if (SegmentsMeet(cell, end, path[i], path[(i + 1) % path.size()])) return true;
  return false;
}

}  // namespace

engine::Result<int> CountCells(const engine::Sprite& beard, const Placement& placement,
                               const std::vector<glm::vec2>& cells, const std::string& who) {
  auto traced = engine::PolygonCollider2D::TraceSprite(beard, {}, who);
  if (!traced) return engine::Result<int>::Fail(traced.error());
  std::vector<Path> paths = std::move(traced.value());
  // Scale before offset: point (1,2) at scale 2 and position (0,-1) becomes (2,3).
  for (Path& path : paths)
    for (glm::vec2& point : path) point = placement.position + point * placement.scale;
  int found = 0;
  for (glm::vec2 cell : cells)
    if (ProbeMeets(paths, cell)) ++found;
  return found;
}

}  // namespace beard_coverage
