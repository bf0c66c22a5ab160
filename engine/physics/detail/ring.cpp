/*
 * Measures closed rings and tests points, segments and corners against them. The segment, corner,
 * triangle and convexity tests read the sign of Turn, treating values within the area tolerance as
 * straight. ToleranceFor supplies that slack from the ring's own size.
 */
#include "engine/physics/detail/ring.h"

#include <algorithm>
#include <cmath>

namespace engine::polygon::detail {
namespace {

constexpr double kRelativeLengthTolerance = 1e-9;
constexpr double kRelativeAreaTolerance = 1e-12;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Checks only the segment's bounding box, so the caller must already know that p lies on the line
// through a and b.
bool OnSegment(Point a, Point b, Point p, double lengthTolerance) {
  return p.x >= std::min(a.x, b.x) - lengthTolerance && p.x <= std::max(a.x, b.x) + lengthTolerance &&
         p.y >= std::min(a.y, b.y) - lengthTolerance && p.y <= std::max(a.y, b.y) + lengthTolerance;
}

}  // namespace

Tolerance ToleranceFor(const Ring& ring) {
  if (ring.empty()) return {};
  Point lo = ring[0], hi = ring[0];
  for (const Point& p : ring) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The floor keeps the extent above zero when all points coincide. Area slack uses the square
  // because Turn grows with length squared: an extent of 100 gives 1e-7 for length and 1e-8 for
  // area.
  double extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-30});
  return {extent * kRelativeLengthTolerance, extent * extent * kRelativeAreaTolerance};
}

double RingArea(const Ring& ring) {
  double twice = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) twice += Cross(ring[i], ring[(i + 1) % n]);
  return twice * 0.5;
}

bool RingContains(const Ring& ring, Point p) {
  bool inside = false;
  for (size_t i = 0, n = ring.size(), j = n - 1; i < n; j = i++) {
    const Point& a = ring[i];
    const Point& b = ring[j];
    // Counts the edges crossed to the right of p. The uneven comparison gives a corner level with
    // p to one side only, so it is not counted twice, and it skips horizontal edges, so the
    // division never meets a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool RingIsConvex(const Ring& ring, double areaTolerance) {
  size_t n = ring.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = Turn(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]);
    // Nearly straight corners have no reliable sign and do not vote. A ring with nothing but such
    // corners returns false at the end.
    if (std::abs(t) <= areaTolerance) continue;
    int s = t > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

Ring CleanRing(Ring ring, const Tolerance& tol) {
  bool changed = true;
  // Passes repeat until one removes nothing, because each removal gives the neighbours a new
  // corner: dropping the tip C of a spike A, B, C, B leaves B twice in a row.
  while (changed && ring.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
      size_t n = ring.size();
      const Point& prev = ring[(i + n - 1) % n];
      const Point& next = ring[(i + 1) % n];
      bool repeated = glm::length(ring[i] - prev) <= tol.length;
      bool straight = std::abs(Turn(prev, ring[i], next)) <= tol.area;  // collinear, or a zero-width spike
      if (repeated || straight) {
        ring.erase(ring.begin() + static_cast<long>(i));
        changed = true;
        // The next point has moved into slot i. At i = 0 the unsigned index wraps and the loop's
        // increment brings it back to 0.
        --i;
      }
    }
  }
  if (ring.size() < 3) ring.clear();
  return ring;
}

bool SamePoint(Point a, Point b, double lengthTolerance) { return glm::length(a - b) <= lengthTolerance; }

bool SegmentsTouch(Point p1, Point p2, Point q1, Point q2, const Tolerance& tol) {
  double d1 = Turn(q1, q2, p1), d2 = Turn(q1, q2, p2), d3 = Turn(p1, p2, q1), d4 = Turn(p1, p2, q2);
  auto opposite = [&](double a, double b) {
    return (a > tol.area && b < -tol.area) || (a < -tol.area && b > tol.area);
  };
  // Each segment's ends lie clearly on opposite sides of the other, a proper crossing. The checks
  // below take the cases where an end lies on the other segment.
  if (opposite(d1, d2) && opposite(d3, d4)) return true;
  if (std::abs(d1) <= tol.area && OnSegment(q1, q2, p1, tol.length)) return true;
  if (std::abs(d2) <= tol.area && OnSegment(q1, q2, p2, tol.length)) return true;
  if (std::abs(d3) <= tol.area && OnSegment(p1, p2, q1, tol.length)) return true;
  if (std::abs(d4) <= tol.area && OnSegment(p1, p2, q2, tol.length)) return true;
  return false;
}

bool CrossesRing(Point o, Point h, const Ring& ring, const Tolerance& tol) {
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    Point a = ring[i], b = ring[(i + 1) % n];
    // Ends are matched by position rather than index, so edges at a second copy of o or h are
    // skipped too.
    if (SamePoint(a, o, tol.length) || SamePoint(b, o, tol.length) || SamePoint(a, h, tol.length) ||
        SamePoint(b, h, tol.length)) {
      continue;
    }
    if (SegmentsTouch(o, h, a, b, tol)) return true;
  }
  return false;
}

bool InCone(const Ring& ring, size_t i, Point p, double areaTolerance) {
  size_t n = ring.size();
  Point prev = ring[(i + n - 1) % n], v = ring[i], next = ring[(i + 1) % n];
  auto left = [&](Point a, Point b, Point c) { return Turn(a, b, c) > areaTolerance; };
  auto leftOn = [&](Point a, Point b, Point c) { return Turn(a, b, c) >= -areaTolerance; };
  // At a convex corner p must lie strictly between the two edges; at a reflex corner only the
  // closed wedge outside is refused. For corner (0,0) of a counter-clockwise unit square, (1,1)
  // passes and (1,0), along the edge, does not.
  if (leftOn(v, next, prev)) return left(v, p, prev) && left(p, v, next);  // convex corner
  return !(leftOn(v, p, next) && leftOn(p, v, prev));                      // reflex corner
}

// The corners must run counter-clockwise, since clockwise ones make all three turns negative
// inside.
bool InTriangle(Point p, Point a, Point b, Point c, double areaTolerance) {
  return Turn(a, b, p) >= -areaTolerance && Turn(b, c, p) >= -areaTolerance && Turn(c, a, p) >= -areaTolerance;
}

}  // namespace engine::polygon::detail
