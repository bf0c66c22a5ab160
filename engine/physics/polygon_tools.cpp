/*
 * Splits polygons, with or without holes, into convex pieces of limited size, and answers small
 * questions about single outlines. Float outlines are widened to double rings for the work and
 * narrowed again on return. DecomposePaths sorts loose paths into solids and holes by how deeply
 * they nest, then gives each solid with its own holes to Decompose. That one cleans the rings,
 * fixes their winding, joins the holes into the outline one after another and partitions the
 * single ring that results.
 */
#include "engine/physics/polygon_tools.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/detail/ear_clipping.h"
#include "engine/physics/detail/ring.h"

namespace engine::polygon {
namespace {

using namespace detail;  // NOLINT: the ring toolkit is this file's vocabulary

Ring ToRing(const Outline& outline) {
  Ring ring;
  ring.reserve(outline.size());
  for (glm::vec2 p : outline) ring.emplace_back(p.x, p.y);
  return ring;
}

Outline ToOutline(const Ring& ring) {
  Outline outline;
  outline.reserve(ring.size());
  for (const Point& p : ring) outline.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  return outline;
}

// Joins a hole (clockwise) into the ring (counter-clockwise) through the shortest cut that stays
// inside the solid part, leaving one weakly simple ring: ... o, h ... (hole) ... h, o ...
void BridgeHole(Ring& ring, const Ring& hole, const std::vector<Ring>& laterHoles, const Tolerance& tol) {
  struct Candidate {
    double distance;
    size_t holeIndex, ringIndex;
  };
  std::vector<Candidate> candidates;
  // Every hole corner is paired with every ring corner: 4 against 10 makes 40 cuts to try.
  candidates.reserve(hole.size() * ring.size());
  for (size_t h = 0; h < hole.size(); ++h) {
    for (size_t r = 0; r < ring.size(); ++r) candidates.push_back({glm::length(hole[h] - ring[r]), h, r});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  auto valid = [&](const Candidate& c) {
    Point o = ring[c.ringIndex], h = hole[c.holeIndex];
    if (!InCone(ring, c.ringIndex, h, tol.area) || !InCone(hole, c.holeIndex, o, tol.area)) return false;
    if (CrossesRing(o, h, ring, tol) || CrossesRing(o, h, hole, tol)) return false;
    for (const Ring& other : laterHoles) {
      if (CrossesRing(o, h, other, tol)) return false;
    }
    // A cut that crosses no ring stays on one side of them all, so its midpoint speaks for its
    // whole length.
    Point middle = (o + h) * 0.5;
    if (!RingContains(ring, middle) || RingContains(hole, middle)) return false;
    for (const Ring& other : laterHoles) {
      if (RingContains(other, middle)) return false;
    }
    return true;
  };
  // The shortest cut stands in when none passes the test. As the list is sorted, the first that
  // does pass is the shortest valid one.
  const Candidate* chosen = candidates.empty() ? nullptr : &candidates.front();
  for (const Candidate& c : candidates) {
    if (valid(c)) {
      chosen = &c;
      break;
    }
  }
  // Only an empty ring or hole gives no candidates; the ring then stays as it was.
  if (!chosen) return;
  Ring joined;
  // Two more points than both rings together, because each end of the cut appears twice: 4 and 4
  // give 10.
  joined.reserve(ring.size() + hole.size() + 2);
  joined.insert(joined.end(), ring.begin(), ring.begin() + static_cast<long>(chosen->ringIndex) + 1);
  // Runs one step past the hole's size to come back to its start: from corner 2 of 4 it adds 2, 3,
  // 0, 1, 2.
  for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(chosen->holeIndex + k) % hole.size()]);
  joined.push_back(ring[chosen->ringIndex]);
  joined.insert(joined.end(), ring.begin() + static_cast<long>(chosen->ringIndex) + 1, ring.end());
  ring = std::move(joined);
}

// Fraction of the edge midpoints of inner that lie inside outer decides nesting; robust against
// outlines that touch at a corner.
bool RingInside(const Ring& inner, const Ring& outer) {
  size_t inside = 0;
  for (size_t i = 0, n = inner.size(); i < n; ++i) {
    if (RingContains(outer, (inner[i] + inner[(i + 1) % n]) * 0.5)) ++inside;
  }
  // More than half is required: with 2 of 4 midpoints inside, 4 > 4 fails and the ring counts as
  // outside.
  return inside * 2 > inner.size();
}

}  // namespace

// Positive for a counter-clockwise outline, negative for a clockwise one.
float SignedArea(const Outline& outline) { return static_cast<float>(RingArea(ToRing(outline))); }

bool IsConvex(const Outline& outline) {
  Ring ring = ToRing(outline);
  return RingIsConvex(ring, ToleranceFor(ring).area);
}

bool Contains(const Outline& outline, glm::vec2 point) { return RingContains(ToRing(outline), Point(point)); }

Outline Clean(const Outline& outline) {
  Ring ring = ToRing(outline);
  return ToOutline(CleanRing(std::move(ring), ToleranceFor(ring)));
}

std::vector<Outline> Decompose(const Outline& outline, const std::vector<Outline>& holes, int maxVertices) {
  // A piece needs three corners, so smaller limits are raised to 3.
  maxVertices = std::max(maxVertices, 3);
  Ring ring = ToRing(outline);
  // Measured once on the outline and used for the holes too, so all rings are judged on one scale.
  Tolerance tol = ToleranceFor(ring);
  ring = CleanRing(std::move(ring), tol);
  if (ring.size() < 3 || std::abs(RingArea(ring)) <= tol.area) return {};
  // The outline must run counter-clockwise and the holes clockwise, or the ring joined by
  // BridgeHole would not keep the solid part on the same side all the way round.
  if (RingArea(ring) < 0) std::reverse(ring.begin(), ring.end());

  std::vector<Ring> holeRings;
  for (const Outline& h : holes) {
    Ring hole = CleanRing(ToRing(h), tol);
    if (hole.size() < 3 || std::abs(RingArea(hole)) <= tol.area) continue;
    if (RingArea(hole) > 0) std::reverse(hole.begin(), hole.end());
    holeRings.push_back(std::move(hole));
  }
  // A convex outline that has no holes and is within the vertex limit is already its own single
  // piece.
  if (holeRings.empty() && static_cast<int>(ring.size()) <= maxVertices && RingIsConvex(ring, tol.area)) {
    return {ToOutline(ring)};
  }
  // Rightmost holes first, so earlier cuts do not wall later holes off.
  auto rightmost = [](const Ring& r) {
    double x = r[0].x;
    for (const Point& p : r) x = std::max(x, p.x);
    return x;
  };
  std::sort(holeRings.begin(), holeRings.end(),
            [&](const Ring& a, const Ring& b) { return rightmost(a) > rightmost(b); });
  for (size_t h = 0; h < holeRings.size(); ++h) {
    // Holes not yet joined are passed as obstacles to the cut; those joined earlier are already
    // part of the ring.
    std::vector<Ring> later(holeRings.begin() + static_cast<long>(h) + 1, holeRings.end());
    BridgeHole(ring, holeRings[h], later, tol);
  }

  std::vector<Outline> out;
  for (const auto& piece : ConvexPartition(ring, maxVertices, tol)) {
    Ring points;
    for (int index : piece) points.push_back(ring[index]);
    // Slivers no larger than the tolerance are dropped, as is any piece that winds clockwise.
    if (RingArea(points) > tol.area) out.push_back(ToOutline(points));
  }
  return out;
}

std::vector<Outline> DecomposePaths(const std::vector<Outline>& paths, int maxVertices) {
  struct Path {
    Ring ring;
    double area = 0;     // absolute
    int depth = 0;       // how many paths contain it
    int container = -1;  // the smallest path containing it
  };
  std::vector<Path> all;
  for (const Outline& outline : paths) {
    Ring ring = ToRing(outline);
    ring = CleanRing(std::move(ring), ToleranceFor(ring));
    if (ring.size() < 3) continue;
    double area = std::abs(RingArea(ring));
    // Paths without real area are left out before nesting is worked out, so they neither cut holes
    // nor count towards depth.
    if (area <= ToleranceFor(ring).area) continue;
    all.push_back({std::move(ring), area});
  }
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = 0; j < all.size(); ++j) {
      // Only a strictly larger path can contain another, so two identical paths don't count as
      // being inside each other.
      if (i == j || all[j].area <= all[i].area || !RingInside(all[i].ring, all[j].ring)) continue;
      ++all[i].depth;
      // Of all the paths around this one the smallest is kept, which makes it the direct parent.
      if (all[i].container < 0 || all[j].area < all[static_cast<size_t>(all[i].container)].area) {
        all[i].container = static_cast<int>(j);
      }
    }
  }
  std::vector<Outline> pieces;
  for (size_t i = 0; i < all.size(); ++i) {
    // Even depth is solid, odd is a hole. Nested squares with sides 6, 4 and 2 get depths 0, 1 and
    // 2: the first is cut by the second, and the third is an island decomposed by itself.
    if (all[i].depth % 2 != 0) continue;
    std::vector<Outline> holes;
    for (const Path& p : all) {
      // A hole goes only to the solid directly around it, not to solids further out.
      if (p.depth % 2 != 0 && p.container == static_cast<int>(i)) holes.push_back(ToOutline(p.ring));
    }
    for (Outline& piece : Decompose(ToOutline(all[i].ring), holes, maxVertices)) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace engine::polygon
