#pragma once
// Rings of points in doubles and the plane tests the convex decomposition is built on
// (engine-internal). A ring is closed: its last point connects back to the first.
#include <glm/glm.hpp>
#include <vector>

namespace engine::polygon::detail {

// Doubles: outlines traced from pictures are full of collinear points and exact ties.
using Point = glm::dvec2;
using Ring = std::vector<Point>;

// Tolerances relative to the size of a ring, so the same code serves pixels and world units.
struct Tolerance {
  double length = 0;
  double area = 0;
};
Tolerance ToleranceFor(const Ring& ring);

// --- measures
// Twice the signed area of triangle abc: positive when a -> b -> c turns left.
inline double Turn(Point a, Point b, Point c) {
  Point u = b - a, v = c - b;
  return u.x * v.y - u.y * v.x;
}
double RingArea(const Ring& ring);             // positive counter-clockwise
bool RingContains(const Ring& ring, Point p);  // even-odd
bool RingIsConvex(const Ring& ring, double areaTolerance);
bool InTriangle(Point p, Point a, Point b, Point c, double areaTolerance);  // boundary included
bool SamePoint(Point a, Point b, double lengthTolerance);

// --- clean-up: drops repeated points, straight-through points and zero-width spikes
Ring CleanRing(Ring ring, const Tolerance& tol);

// --- segments
// True when the closed segments share any point.
bool SegmentsTouch(Point p1, Point p2, Point q1, Point q2, const Tolerance& tol);
// Does segment o-h cross an edge of ring (edges meeting o or h at their ends do not count)?
bool CrossesRing(Point o, Point h, const Ring& ring, const Tolerance& tol);
// Does the segment from ring[i] towards p leave into the solid side (the left of the ring's travel)?
// A point visited twice (a pinch, or either end of an earlier cut) has one copy per side; only the
// right copy passes.
bool InCone(const Ring& ring, size_t i, Point p, double areaTolerance);

}  // namespace engine::polygon::detail
