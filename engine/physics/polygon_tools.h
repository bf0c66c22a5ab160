#pragma once
// Plane geometry for 2D colliders: outline measures and the split of any simple outline, concave
// or with holes, into convex pieces small enough for the physics engine.
//
// An outline is a closed ring of points (the last point connects back to the first), either
// winding. Pieces come out counter-clockwise.
#include <glm/glm.hpp>
#include <vector>

namespace engine::polygon {

using Outline = std::vector<glm::vec2>;

// The most vertices a convex piece may have (the physics engine's polygon limit).
inline constexpr int kMaxPieceVertices = 8;

// --- measures
// Positive for counter-clockwise outlines.
float SignedArea(const Outline& outline);
bool IsConvex(const Outline& outline);
// Even-odd rule; points on the boundary may go either way.
bool Contains(const Outline& outline, glm::vec2 point);

// --- clean-up
// Drops repeated points and points on a straight line between their neighbours.
Outline Clean(const Outline& outline);

// --- convex decomposition
// Pieces of one solid outline with the given holes (each hole inside the outline, not crossing it
// or each other). Returns no pieces for a degenerate outline (fewer than three distinct points, no
// area). A self-crossing outline still yields pieces, covering it only roughly.
std::vector<Outline> Decompose(const Outline& outline, const std::vector<Outline>& holes = {},
                               int maxVertices = kMaxPieceVertices);
// Pieces of a set of paths read with the even-odd rule: a path inside an odd number of others is a
// hole in the smallest of them; one inside an even number is solid again.
std::vector<Outline> DecomposePaths(const std::vector<Outline>& paths, int maxVertices = kMaxPieceVertices);

}  // namespace engine::polygon
