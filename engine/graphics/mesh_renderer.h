#pragma once
// A mesh drawn with the object's transform: MeshFilter holds the mesh, MeshRenderer on the same
// object draws it with its first material (main texture or composed texture, colour times the
// mesh's vertex colours, times the lights for a lit material).
#include <memory>

#include "engine/core/component.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void sharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    instanced_ = false;
  }
  // This filter's own copy: the first call copies the shared mesh (or makes an empty one). Later
  // edits of it, once drawn, are announced with Mesh::MarkModified() like any mesh's.
  std::shared_ptr<Mesh> mesh();

 private:
  std::shared_ptr<Mesh> mesh_;
  bool instanced_ = false;
};

class MeshRenderer : public Renderer {
 public:
  void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) override;
  Bounds bounds() const override;
};

// Shared by mesh renderers: one draw item of `mesh` with `vertices` (local space) in world space.
DrawItem MeshDrawItem(const Mesh& mesh, const std::vector<glm::vec3>& vertices, const glm::mat4& localToWorld,
                      Color32 tint);
// Multiplies the item's vertex colours (one per mesh vertex) by the enabled lights, from the mesh's
// normals; nothing changes when the mesh has none.
void ShadeByLights(const Mesh& mesh, const glm::mat4& localToWorld, DrawItem& item);
Bounds WorldBounds(const std::vector<glm::vec3>& vertices, const glm::mat4& localToWorld);

}  // namespace engine
