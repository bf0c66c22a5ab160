/*
 * Turns an alpha picture into closed outlines and thins them out. Tracing collects the directed
 * pixel edges between solid and empty, indexes them by starting corner, and walks from edge to
 * edge until each loop closes. Simplifying splits a loop at two distant points and runs
 * Douglas-Peucker on both halves. Corners stay integers during the trace, so matching them is
 * exact.
 */
#include "engine/physics/alpha_outline.h"

#include <cmath>

namespace engine::polygon {
namespace {

struct Corner {
  int x = 0, y = 0;
  bool operator==(const Corner&) const = default;
};

// A pixel edge with the solid pixel on its left.
struct BoundaryEdge {
  Corner from, to;
  bool used = false;
};

// Positive when the second direction turns left from the first, negative when it turns right, zero
// when they are parallel.
int CrossOfDirections(Corner a0, Corner a1, Corner b0, Corner b1) {
  int ax = a1.x - a0.x, ay = a1.y - a0.y, bx = b1.x - b0.x, by = b1.y - b0.y;
  return ax * by - ay * bx;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  glm::vec2 ab = b - a;
  float lengthSquared = glm::dot(ab, ab);
  // Both ends coincide, and the projection below would divide by zero.
  if (lengthSquared == 0.0f) return glm::length(p - a);
  // Clamping measures to the segment, not the endless line: from (5, 4) to the segment (0, 0)-(2,
  // 0), t is 2.5, clamped to 1, and the distance is 5 rather than 4.
  float t = glm::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Marks the points of outline[first..last] (indices modulo n) that Douglas-Peucker keeps.
void KeepPoints(const Outline& outline, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
  size_t n = outline.size();
  // An explicit stack replaces recursion, so long outlines do not deepen the call stack. Each
  // split point lies strictly between a and b, so the ranges shrink and the loop ends.
  std::vector<std::pair<size_t, size_t>> stack{{first, last}};
  while (!stack.empty()) {
    auto [a, b] = stack.back();
    stack.pop_back();
    float worst = -1.0f;
    size_t worstIndex = a;
    for (size_t i = a + 1; i < b; ++i) {
      float d = DistanceToSegment(outline[i % n], outline[a % n], outline[b % n]);
      if (d > worst) {
        worst = d;
        worstIndex = i;
      }
    }
    if (worst > tolerance) {
      keep[worstIndex % n] = true;
      stack.push_back({a, worstIndex});
      stack.push_back({worstIndex, b});
    }
  }
}

}  // namespace

std::vector<Outline> TraceAlphaOutlines(const AlphaImage& image, uint8_t threshold) {
  std::vector<Outline> loops;
  if (!image.valid()) return loops;
  int w = image.width, h = image.height;
  // Everything outside the picture counts as empty, so solid pixels at the border get edges too
  // and their loops close.
  auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && image.At(x, y) > threshold; };

  std::vector<BoundaryEdge> edges;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!solid(x, y)) continue;
      // The four directions run counter-clockwise around the pixel: a lone pixel at (0, 0) gives
      // (0, 0), (1, 0), (1, 1), (0, 1) and back.
      if (!solid(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
      if (!solid(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
      if (!solid(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
      if (!solid(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
    }
  }
  // Outgoing edges per corner: at most two (where two regions meet at a corner).
  int cornersPerRow = w + 1;
  // A row has one more corner than pixels: in a picture 3 wide, corner (2, 1) has id 1 * 4 + 2 =
  // 6.
  auto cornerId = [&](Corner c) { return static_cast<size_t>(c.y) * cornersPerRow + c.x; };
  std::vector<std::vector<size_t>> outgoing(static_cast<size_t>(cornersPerRow) * (h + 1));
  for (size_t i = 0; i < edges.size(); ++i) outgoing[cornerId(edges[i].from)].push_back(i);

  for (size_t start = 0; start < edges.size(); ++start) {
    if (edges[start].used) continue;
    Outline loop;
    size_t current = start;
    while (!edges[current].used) {
      edges[current].used = true;
      const BoundaryEdge& e = edges[current];
      size_t next = current;
      for (size_t candidate : outgoing[cornerId(e.to)]) {
        // The starting edge is already used but stays a candidate, since reaching it again is what
        // closes the loop.
        if (edges[candidate].used && candidate != start) continue;
        // Where two regions meet at a corner, turn left: that keeps each region's loop to itself.
        if (next == current || CrossOfDirections(e.from, e.to, edges[candidate].from, edges[candidate].to) > 0) {
          next = candidate;
        }
      }
      Corner before = edges[current].from;
      // Corners on a straight run are skipped, except that the loop's first corner is taken either
      // way.
      bool turns = loop.empty() || CrossOfDirections(before, e.to, e.to, edges[next].to) != 0;
      if (turns) loop.emplace_back(static_cast<float>(e.to.x), static_cast<float>(e.to.y));
      if (next == current) break;  // cannot happen for a closed boundary; stops a broken trace
      current = next;
    }
    if (loop.size() >= 3) loops.push_back(std::move(loop));
  }
  return loops;
}

Outline SimplifyClosed(const Outline& outline, float tolerance) {
  Outline clean = Clean(outline);
  size_t n = clean.size();
  if (n < 3) return {};
  // Anchor the first point and the point farthest from it; simplify both halves between them.
  size_t far = 0;
  float farthest = -1.0f;
  for (size_t i = 1; i < n; ++i) {
    float d = glm::length(clean[i] - clean[0]);
    if (d > farthest) {
      farthest = d;
      far = i;
    }
  }
  std::vector<bool> keep(n, false);
  keep[0] = keep[far] = true;
  KeepPoints(clean, 0, far, tolerance, keep);
  // The second half runs to n, which wraps to point 0: with 8 points and far at 3, it covers 3 to
  // 8, and 8 % 8 is 0.
  KeepPoints(clean, far, n, tolerance, keep);
  Outline out;
  for (size_t i = 0; i < n; ++i) {
    if (keep[i]) out.push_back(clean[i]);
  }
  out = Clean(out);
  // A large tolerance can leave just the two anchors: a unit square at tolerance 1 loses both
  // other corners, which lie about 0.71 from the diagonal. The absolute value treats clockwise
  // holes like solid regions.
  if (out.size() < 3 || std::abs(SignedArea(out)) <= 0.0f) return {};
  return out;
}

}  // namespace engine::polygon
