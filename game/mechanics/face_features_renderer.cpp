/*
 * Copies the source's current mesh and blend-shape weights onto this renderer before the inherited
 * drawing runs, since weights copied afterwards would show one draw late.
 */
#include "game/mechanics/face_features_renderer.h"

#include "engine/graphics/mesh.h"

void FaceFeaturesRenderer::EmitDrawItems(const engine::DrawContext& context, std::vector<engine::DrawItem>& out) {
  FollowSource();
  SkinnedMeshRenderer::EmitDrawItems(context, out);
}

void FaceFeaturesRenderer::FollowSource() {
  engine::SkinnedMeshRenderer* head = source.get();
  if (!head) return;
  if (sharedMesh() != head->sharedMesh()) sharedMesh(head->sharedMesh());
  // A head without a mesh leaves no shapes to copy.
  if (!sharedMesh()) return;
  for (int i = 0; i < sharedMesh()->blendShapeCount(); ++i) SetBlendShapeWeight(i, head->GetBlendShapeWeight(i));
}
