#pragma once
// Draws the face features over a head: the same mesh as the head's renderer, bent by the same
// blend-shape weights, with the face picture as its texture. It follows its source each time it
// is drawn, so whatever moves the head's weights moves the features in the same frame.
//
// Lifetime: `source` is a weak reference; with no source left it draws what it last followed.
#include "engine/core/object.h"
#include "engine/graphics/skinned_mesh_renderer.h"

class FaceFeaturesRenderer : public engine::SkinnedMeshRenderer {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> source;

  void EmitDrawItems(const engine::DrawContext& context, std::vector<engine::DrawItem>& out) override;

 private:
  void FollowSource();
};
