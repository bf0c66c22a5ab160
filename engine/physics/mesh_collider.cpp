#include "engine/physics/mesh_collider.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {
// A triangle whose determinant is this small, relative to its size, runs along the ray.
constexpr float kEdgeOnTolerance = 1e-7f;
}  // namespace

ColliderVolume MeshCollider::WorldVolume() const {
  Bounds local = sharedMesh_ ? sharedMesh_->bounds() : Bounds{};
  return ColliderVolume::OrientedBox(transform()->localToWorldMatrix(), local.center(), local.size());
}

bool MeshCollider::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const {
  float length = glm::length(direction);
  if (!sharedMesh_ || !(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
  const Mesh& mesh = *sharedMesh_;
  glm::vec3 dir = direction / length;
  glm::mat4 world = transform()->localToWorldMatrix();
  if (glm::determinant(glm::mat3(world)) == 0.0f) return false;
  glm::mat4 toLocal = glm::inverse(world);
  // In local space the ray keeps its parameter: a local point at t is the world point at t.
  glm::vec3 o(toLocal * glm::vec4(origin, 1.0f));
  glm::vec3 d(toLocal * glm::vec4(dir, 0.0f));

  float best = maxDistance;
  int bestTriangle = -1;
  glm::vec2 bestWeights(0.0f);  // of corners 1 and 2
  size_t vertexCount = mesh.vertices.size();
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    uint32_t i0 = mesh.triangles[i], i1 = mesh.triangles[i + 1], i2 = mesh.triangles[i + 2];
    if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
    // Moller-Trumbore, no face culling.
    glm::vec3 e1 = mesh.vertices[i1] - mesh.vertices[i0];
    glm::vec3 e2 = mesh.vertices[i2] - mesh.vertices[i0];
    glm::vec3 p = glm::cross(d, e2);
    float det = glm::dot(e1, p);
    if (std::abs(det) <= kEdgeOnTolerance * glm::length(e1) * glm::length(e2) * glm::length(d)) continue;
    float inverse = 1.0f / det;
    glm::vec3 s = o - mesh.vertices[i0];
    float u = glm::dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) continue;
    glm::vec3 q = glm::cross(s, e1);
    float v = glm::dot(d, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) continue;
    float t = glm::dot(e2, q) * inverse;
    if (t < 0.0f || t > best) continue;
    best = t;
    bestTriangle = static_cast<int>(i / 3);
    bestWeights = {u, v};
  }
  if (bestTriangle < 0) return false;

  size_t first = static_cast<size_t>(bestTriangle) * 3;
  uint32_t i0 = mesh.triangles[first], i1 = mesh.triangles[first + 1], i2 = mesh.triangles[first + 2];
  glm::vec3 weights(1.0f - bestWeights.x - bestWeights.y, bestWeights.x, bestWeights.y);
  hit = RaycastHit{};
  hit.collider = const_cast<MeshCollider*>(this);
  hit.distance = best;
  hit.point = origin + dir * best;
  hit.triangleIndex = bestTriangle;
  hit.barycentricCoordinate = weights;
  if (mesh.uv.size() == vertexCount) {
    hit.textureCoord = mesh.uv[i0] * weights.x + mesh.uv[i1] * weights.y + mesh.uv[i2] * weights.z;
  }
  glm::vec3 faceNormal = glm::cross(mesh.vertices[i1] - mesh.vertices[i0], mesh.vertices[i2] - mesh.vertices[i0]);
  glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * faceNormal);
  hit.normal = glm::dot(normal, dir) > 0.0f ? -normal : normal;  // the face the ray met
  return true;
}

}  // namespace engine
