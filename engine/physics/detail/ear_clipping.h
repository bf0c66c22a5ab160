#pragma once
// Convex partition of one weakly simple ring (holes already joined in by cuts): ear clipping into
// triangles, then Hertel-Mehlhorn merging into convex pieces (engine-internal).
#include <vector>

#include "engine/physics/detail/ring.h"

namespace engine::polygon::detail {

// Pieces as indices into ring, counter-clockwise, each of at most maxVertices corners. The ring
// must run counter-clockwise.
std::vector<std::vector<int>> ConvexPartition(const Ring& ring, int maxVertices, const Tolerance& tol);

}  // namespace engine::polygon::detail
