#pragma once
// A mesh whose blend shapes deform it: each shape adds its vertex deltas times weight / 100.
// Weights are clamped to 0..100. The deformed vertices are cached until a weight changes, another
// mesh is set, or the mesh announces an edit (Mesh::MarkModified, see engine/graphics/mesh.h).
#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr float kMaxBlendShapeWeight = 100.0f;

  // --- mesh
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void sharedMesh(std::shared_ptr<Mesh> m);

  // --- blend shapes (index as in Mesh::blendShapes; an unknown index logs a warning)
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  // The mesh as drawn now, in local space, without blend shapes (`out` announces the change).
  void BakeMesh(Mesh& out) const;

  // --- Renderer
  void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) override;
  Bounds bounds() const override;

 private:
  const std::vector<glm::vec3>& DeformedVertices() const;

  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  mutable std::vector<glm::vec3> deformed_;
  mutable uint64_t deformedFrom_ = 0;  // the mesh version deformed_ holds, 0: none (or stale weights)
};

}  // namespace engine
