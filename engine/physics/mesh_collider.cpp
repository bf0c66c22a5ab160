/*
 * Turns a world-space ray into a hit on one triangle of a mesh, and gives the box that stands for
 * the mesh as a volume. The ray is carried into the mesh's local space and run through the
 * triangle tree, and the triangle found there supplies the point, weights, texture coordinate and
 * normal. The tree is stored on the mesh, not here, so a collider holds no search state of its
 * own.
 */
#include "engine/physics/mesh_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/physics/detail/triangle_tree.h"
#include "engine/physics/physics.h"

namespace engine {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

ColliderVolume MeshCollider::WorldVolume() const {
  Bounds local = sharedMesh_ ? sharedMesh_->bounds() : Bounds{};
  return ColliderVolume::OrientedBox(transform()->localToWorldMatrix(), local.center(), local.size());
}

bool MeshCollider::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const {
  float length = glm::length(direction);
  // The comparisons are negated so that NaN is refused too, while an infinite maxDistance passes.
  if (!sharedMesh_ || !(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  const Mesh& mesh = *sharedMesh_;
  glm::vec3 dir = direction / length;
  glm::mat4 world = transform()->localToWorldMatrix();
  // A scale of zero on any axis flattens the mesh and leaves the matrix without an inverse.
  if (glm::determinant(glm::mat3(world)) == 0.0f) return false;
  glm::mat4 toLocal = glm::inverse(world);
  // In local space the ray keeps its parameter: a local point at t is the world point at t.
  glm::vec3 o(toLocal * glm::vec4(origin, 1.0f));
  // Left unnormalized on purpose: under a scale of 2 the unit direction becomes 0.5 long, so t
  // still counts world units and maxDistance needs no conversion.
  glm::vec3 d(toLocal * glm::vec4(dir, 0.0f));

  std::shared_ptr<const detail::TriangleTree> tree = mesh.triangleTree();
  if (!tree) {
    tree = std::make_shared<const detail::TriangleTree>(mesh);
    mesh.triangleTree(tree);
  }
#ifndef NDEBUG
  else if (!tree->Matches(mesh)) {
    detail::UnannouncedMeshEdit(mesh, "triangle tree");
  }
#endif
  const detail::TriangleHit found = tree->Nearest(o, d, maxDistance);
  if (found.triangle < 0) return false;

  size_t first = static_cast<size_t>(found.triangle) * 3;
  // Only an edit the mesh never announced leaves the hit outside its arrays: no hit, not a bad read.
  if (first + 2 >= mesh.triangles.size()) return false;
  uint32_t i0 = mesh.triangles[first], i1 = mesh.triangles[first + 1], i2 = mesh.triangles[first + 2];
  if (std::max({i0, i1, i2}) >= mesh.vertices.size()) return false;
  // The tree gives the shares of the second and third corners; (0.2, 0.3) leaves 0.5 for the
  // first.
  glm::vec3 weights(1.0f - found.weights.x - found.weights.y, found.weights.x, found.weights.y);
  hit = RaycastHit{};
  hit.collider = const_cast<MeshCollider*>(this);
  hit.distance = found.t;
  hit.point = origin + dir * found.t;
  hit.triangleIndex = found.triangle;
  hit.barycentricCoordinate = weights;
  if (mesh.uv.size() == mesh.vertices.size()) {
    hit.textureCoord = mesh.uv[i0] * weights.x + mesh.uv[i1] * weights.y + mesh.uv[i2] * weights.z;
  }
  glm::vec3 faceNormal = glm::cross(mesh.vertices[i1] - mesh.vertices[i0], mesh.vertices[i2] - mesh.vertices[i0]);
  // Normals need the inverse transpose to stay perpendicular under uneven scale; toLocal is
  // already the inverse.
  glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * faceNormal);
  hit.normal = glm::dot(normal, dir) > 0.0f ? -normal : normal;  // the face the ray met
  return true;
}

}  // namespace engine
