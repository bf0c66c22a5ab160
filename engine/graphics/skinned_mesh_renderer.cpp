/*
 * Deforms a mesh by its blend shape weights and emits the result as one draw item. Drawing, baking
 * and bounds all take their vertices from DeformedVertices(), which recomputes only when the mesh
 * version it last used differs from the current one. Changing the mesh or a weight sets that
 * remembered version to 0 to force the recompute.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine {

void SkinnedMeshRenderer::sharedMesh(std::shared_ptr<Mesh> m) {
  mesh_ = std::move(m);
  // Weights belong to the previous mesh's shapes, so they restart at 0, one per shape.
  weights_.assign(mesh_ ? mesh_->blendShapes.size() : 0, 0.0f);
  deformedFrom_ = 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!mesh_ || index < 0 || index >= mesh_->blendShapeCount()) {
    Log::Warning(ToString() + ": no blend shape " + std::to_string(index));
    return;
  }
  // The mesh may have gained shapes since it was set; theirs start at 0.
  if (weights_.size() < mesh_->blendShapes.size()) weights_.resize(mesh_->blendShapes.size(), 0.0f);
  weight = std::clamp(weight, 0.0f, kMaxBlendShapeWeight);
  // Compared after clamping: 150 followed by 120 stores 100 both times, so the second call keeps
  // the cache.
  if (weights_[index] == weight) return;
  weights_[index] = weight;
  deformedFrom_ = 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

const std::vector<glm::vec3>& SkinnedMeshRenderer::DeformedVertices() const {
  if (!mesh_) {
    deformed_.clear();
    deformedFrom_ = 0;
  } else if (deformedFrom_ != mesh_->version()) {
    deformed_ = mesh_->Deformed(weights_);
    deformedFrom_ = mesh_->version();
  }
  return deformed_;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (!mesh_) {
    out = Mesh();
    return;
  }
  out.name = mesh_->name;
  out.vertices = DeformedVertices();
  out.uv = mesh_->uv;
  out.colors = mesh_->colors;
  out.normals = mesh_->normals;
  out.triangles = mesh_->triangles;
  // The weights are already in the vertices; keeping the shapes would let them be applied again.
  out.blendShapes.clear();
  out.MarkModified();
}

void SkinnedMeshRenderer::EmitDrawItems(const DrawContext& /*context*/, std::vector<DrawItem>& out) {
  if (!mesh_) return;
  DrawItem item =
      MeshDrawItem(*mesh_, DeformedVertices(), transform()->localToWorldMatrix(), VertexColor(Color::white()));
  item.texture = MaterialTexture();
  item.blend = MaterialBlend();
  item.cull = MaterialCull();
  out.push_back(std::move(item));
}

Bounds SkinnedMeshRenderer::bounds() const {
  return WorldBounds(DeformedVertices(), transform()->localToWorldMatrix());
}

}  // namespace engine
