#pragma once
// A collider made of a mesh's triangles, both faces solid (rays hit a triangle from either side).
// Rays report the triangle and the texture coordinate at the hit. For trigger checks the mesh
// counts as its bounding box, transformed.
//
// The mesh is shared: edits to it announced with Mesh::MarkModified() show in the next query
// (engine/graphics/mesh.h has the contract). Blend shapes are not applied. Rays search a tree of
// the triangles' boxes (detail/triangle_tree.h) that the mesh keeps for all its colliders: built on
// the first ray at a mesh version, reused until the mesh announces an edit. The trigger box is the
// mesh's cached bounds, transformed.
#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void sharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

  MeshCollider();
  ~MeshCollider() override;

  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit) const override;
  ColliderVolume WorldVolume() const override;

 private:
  std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
