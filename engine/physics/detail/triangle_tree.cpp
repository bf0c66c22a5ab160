/*
 * Answers nearest-hit ray queries on a mesh through a tree of padded boxes. The constructor copies
 * the mesh, lists its usable triangles in order_ and has Build halve that list repeatedly, storing
 * nodes depth first. Nearest walks the nodes with a stack, drops those Reaches rules out and runs
 * RayTriangle in the leaves, shortening its range with each hit.
 */
#include "engine/physics/detail/triangle_tree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/static_registry.h"
#include "engine/graphics/mesh.h"

namespace engine::detail {

namespace {
// A triangle whose determinant is this small, relative to its size, runs along the ray.
constexpr float kEdgeOnTolerance = 1e-7f;
constexpr uint32_t kLeafTriangles = 4;
constexpr int kCorners = 3;
// Boxes grow by this share of the whole mesh's size (and the ray's reach by as much), far more
// than float rounding of a hit point can stray from its triangle.
constexpr float kPadShare = 1e-4f;
constexpr float kMinimumPad = 1e-6f;

uint64_t& Builds() {
  static uint64_t builds = 0;
  return builds;
}
const bool kRegistered = StaticRegistry::Register("engine.TriangleTree builds", [] { Builds() = 0; });

// Bytes are compared, which is stricter than == on floats: 0.0 and -0.0 differ. The empty check
// keeps a possibly null data pointer away from memcmp.
template <class T>
bool SameContent(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

// Solves o + t d = a + u e1 + v e2 with cross products. With a, b, c at (0,0,0), (1,0,0), (0,1,0),
// a ray from (0.25,0.25,1) along (0,0,-1) gives t = 1 and weights (0.25, 0.25). d need not have
// unit length; t counts multiples of it.
bool RayTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 float& t, glm::vec2& weights) {
  const glm::vec3 e1 = b - a;
  const glm::vec3 e2 = c - a;
  const glm::vec3 p = glm::cross(d, e2);
  const float det = glm::dot(e1, p);
  // Scaling by the lengths keeps the test independent of mesh and ray size. Equality counts as a
  // miss, so a zero edge or zero direction returns before the division.
  if (std::abs(det) <= kEdgeOnTolerance * glm::length(e1) * glm::length(e2) * glm::length(d)) return false;
  const float inverse = 1.0f / det;
  const glm::vec3 s = o - a;
  const float u = glm::dot(s, p) * inverse;
  if (u < 0.0f || u > 1.0f) return false;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(d, q) * inverse;
  if (v < 0.0f || u + v > 1.0f) return false;
  t = glm::dot(e2, q) * inverse;
  if (t < 0.0f) return false;
  weights = {u, v};
  return true;
}

uint64_t TriangleTree::BuildCount() { return Builds(); }

TriangleTree::TriangleTree(const Mesh& mesh) : vertices_(mesh.vertices), triangles_(mesh.triangles) {
  (void)kRegistered;
  ++Builds();
  const size_t vertexCount = vertices_.size();
  std::vector<glm::vec3> centres;
  // Indices left over after the last full triple are ignored.
  for (size_t i = 0; i + 2 < triangles_.size(); i += kCorners) {
    const uint32_t i0 = triangles_[i], i1 = triangles_[i + 1], i2 = triangles_[i + 2];
    if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;  // never hit
    order_.push_back(static_cast<uint32_t>(i / kCorners));
  }
  if (order_.empty()) return;
  // Sized for all triangles, since centres are looked up by triangle number; the entries of
  // skipped triangles stay unused.
  centres.resize(triangles_.size() / kCorners);
  glm::vec3 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
  for (uint32_t n : order_) {
    const glm::vec3 &a = vertices_[triangles_[n * kCorners]], &b = vertices_[triangles_[n * kCorners + 1]],
                    &c = vertices_[triangles_[n * kCorners + 2]];
    centres[n] = (a + b + c) / static_cast<float>(kCorners);
    lo = glm::min(lo, glm::min(a, glm::min(b, c)));
    hi = glm::max(hi, glm::max(a, glm::max(b, c)));
  }
  const glm::vec3 size = hi - lo;
  // A mesh 100 across gets a pad of 0.01, and a mesh shrunk to a point still gets the minimum.
  pad_ = std::max(kMinimumPad, kPadShare * std::max(size.x, std::max(size.y, size.z)));
  // Only an estimate: 10 triangles end up in 4 leaves and 7 nodes, one more than the 6 reserved.
  nodes_.reserve(2 * order_.size() / kLeafTriangles + 1);
  Build(0, static_cast<uint32_t>(order_.size()), centres);
}

uint32_t TriangleTree::Build(uint32_t begin, uint32_t end, std::vector<glm::vec3>& centres) {
  // The node is kept by index because the recursive calls grow nodes_ and may move it. Being added
  // before its children puts the left child at index + 1.
  const auto at = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  glm::vec3 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
  glm::vec3 centreLo = lo, centreHi = hi;
  for (uint32_t k = begin; k < end; ++k) {
    const uint32_t n = order_[k];
    for (int corner = 0; corner < kCorners; ++corner) {
      lo = glm::min(lo, vertices_[triangles_[n * kCorners + corner]]);
      hi = glm::max(hi, vertices_[triangles_[n * kCorners + corner]]);
    }
    centreLo = glm::min(centreLo, centres[n]);
    centreHi = glm::max(centreHi, centres[n]);
  }
  nodes_[at].min = lo - glm::vec3(pad_);
  nodes_[at].max = hi + glm::vec3(pad_);
  if (end - begin <= kLeafTriangles) {
    nodes_[at].first = begin;
    nodes_[at].count = end - begin;
    return at;
  }
  const glm::vec3 spread = centreHi - centreLo;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  const uint32_t middle = begin + (end - begin) / 2;
  // Splitting by count rather than position leaves neither half empty, even when all centres
  // coincide, so the recursion always ends. Only this node's range is reordered, so ranges
  // elsewhere stay valid.
  std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                   [&](uint32_t a, uint32_t b) { return centres[a][axis] < centres[b][axis]; });
  Build(begin, middle, centres);
  const uint32_t right = Build(middle, end, centres);
  nodes_[at].first = right;
  nodes_[at].count = 0;
  return at;
}

bool TriangleTree::Matches(const Mesh& mesh) const {
  return SameContent(vertices_, mesh.vertices) && SameContent(triangles_, mesh.triangles);
}

// Narrows the stretch of t that lies between each pair of box faces; the ray misses once the
// stretch is empty.
bool TriangleTree::Reaches(const Node& node, const glm::vec3& o, const glm::vec3& inverse, float maxT) const {
  float near = 0.0f, far = maxT + pad_;
  for (int axis = 0; axis < kCorners; ++axis) {
    // A direction component of 0 has an infinite inverse, and multiplying it by a distance of 0
    // would give NaN. Such a ray stays between the faces or outside them for its whole length.
    if (std::isinf(inverse[axis])) {  // parallel to this pair of faces
      if (o[axis] < node.min[axis] || o[axis] > node.max[axis]) return false;
      continue;
    }
    float t0 = (node.min[axis] - o[axis]) * inverse[axis], t1 = (node.max[axis] - o[axis]) * inverse[axis];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return false;
  }
  return true;
}

TriangleHit TriangleTree::Nearest(const glm::vec3& o, const glm::vec3& d, float maxT) const {
  TriangleHit best;
  if (nodes_.empty()) return best;
  const glm::vec3 inverse(1.0f / d.x, 1.0f / d.y, 1.0f / d.z);
  float bestT = maxT;
  std::vector<uint32_t> stack{0};
  while (!stack.empty()) {
    const Node& node = nodes_[stack.back()];
    const uint32_t index = stack.back();
    stack.pop_back();
    // bestT may have shrunk since this node was pushed, so a box once in reach can now be dropped.
    if (!Reaches(node, o, inverse, bestT)) continue;
    if (node.count == 0) {
      stack.push_back(node.first);
      stack.push_back(index + 1);
      continue;
    }
    for (uint32_t k = node.first; k < node.first + node.count; ++k) {
      const uint32_t n = order_[k];
      float t = 0.0f;
      glm::vec2 weights(0.0f);
      if (!RayTriangle(o, d, vertices_[triangles_[n * kCorners]], vertices_[triangles_[n * kCorners + 1]],
                       vertices_[triangles_[n * kCorners + 2]], t, weights))
        continue;
      if (t > bestT) continue;
      // Leaves do not follow mesh order, so ties go by number: if triangles 3 and 7 both hit at t
      // = 2, 7 wins whichever is tested first. With no hit yet the number is -1, so a hit exactly
      // at maxT is accepted.
      if (t == bestT && best.triangle > static_cast<int>(n)) continue;  // the later of equals, as in order
      bestT = t;
      best = {static_cast<int>(n), t, weights};
    }
  }
  return best;
}

}  // namespace engine::detail
