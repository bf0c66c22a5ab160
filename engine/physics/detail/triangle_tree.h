#pragma once
// A bounding-box tree over a mesh's triangles, so a ray tests the few triangles near its path
// instead of all of them. The answer is exactly the one testing every triangle in order gives:
// the nearest hit within the distance, and among equally near ones the last triangle, with each
// triangle tested by the same arithmetic (RayTriangle). Boxes are padded so that rounding never
// leaves out a triangle the full test would hit.
//
// The tree keeps its own copy of the mesh's vertices and triangles, so an answer never reads past
// the data it was built from. A mesh keeps the tree of its current version (Mesh::triangleTree,
// see the change contract in engine/graphics/mesh.h): every collider of the mesh shares it, and it
// is built again only after the mesh announced an edit. Matches() compares the copy with the mesh
// (debug builds check the contract with it).
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::detail {

// The ray-triangle test (Moller-Trumbore, no face culling): true with the ray parameter t and the
// weights (u, v) of corners 1 and 2 when the ray meets the triangle at t >= 0.
bool RayTriangle(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 float& t, glm::vec2& weights);

struct TriangleHit {
  int triangle = -1;  // index of the triangle (its first corner is at 3 * triangle), -1: none
  float t = 0.0f;
  glm::vec2 weights{0.0f};
};

class TriangleTree {
 public:
  explicit TriangleTree(const Mesh& mesh);
  // How many trees were built since the start (or the last static reset).
  static uint64_t BuildCount();
  // Whether `mesh` still has the vertices and triangles the tree was built from.
  bool Matches(const Mesh& mesh) const;
  // The nearest hit of the ray o + t d with 0 <= t <= maxT; ties go to the later triangle.
  TriangleHit Nearest(const glm::vec3& o, const glm::vec3& d, float maxT) const;

 private:
  struct Node {
    glm::vec3 min{0.0f}, max{0.0f};
    uint32_t first = 0;  // leaf: first index into order_; inner: the right child (left is next)
    uint32_t count = 0;  // triangles in a leaf; 0: inner
  };
  uint32_t Build(uint32_t begin, uint32_t end, std::vector<glm::vec3>& centres);
  bool Reaches(const Node& node, const glm::vec3& o, const glm::vec3& inverse, float maxT) const;

  std::vector<glm::vec3> vertices_;
  std::vector<uint32_t> triangles_;
  std::vector<uint32_t> order_;  // triangle numbers, leaf by leaf
  std::vector<Node> nodes_;
  float pad_ = 0.0f;  // how far boxes reach past their triangles
};

}  // namespace engine::detail
