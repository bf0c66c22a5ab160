#pragma once
// A mesh whose blend shapes deform it: each shape adds its vertex deltas times weight / 100.
// Weights are clamped to 0..100. The deformed vertices are cached until a weight or the mesh
// changes.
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
  // The mesh as drawn now, in local space, without blend shapes.
  void BakeMesh(Mesh& out) const;
  // Tells the cache that the shared mesh's data was edited in place.
  void MeshChanged() { deformedValid_ = false; }

  // --- Renderer
  void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) override;
  Bounds bounds() const override;

 private:
  const std::vector<glm::vec3>& DeformedVertices() const;

  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  mutable std::vector<glm::vec3> deformed_;
  mutable bool deformedValid_ = false;
};

}  // namespace engine
