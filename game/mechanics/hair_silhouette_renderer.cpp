/*
 * Lets the base class emit the mesh, then rewrites those items to show the source hair's current
 * picture in black.
 */
#include "game/mechanics/hair_silhouette_renderer.h"

#include "engine/graphics/material.h"

namespace {
constexpr engine::Color32 kShape{0, 0, 0, 255};
}  // namespace

void HairSilhouetteRenderer::EmitDrawItems(const engine::DrawContext& context, std::vector<engine::DrawItem>& out) {
  engine::Renderer* hair = source.get();
  if (!hair || !hair->sharedMaterial()) return;
  std::shared_ptr<engine::Texture> picture = hair->sharedMaterial()->TextureToDraw();
  if (!picture) return;
  // Items already in the list stay untouched: with 5 on entry, rewriting starts at index 5.
  const size_t first = out.size();
  MeshRenderer::EmitDrawItems(context, out);
  for (size_t i = first; i < out.size(); ++i) {
    out[i].texture = picture;
    out[i].blend = engine::BlendMode::Alpha;
    for (engine::DrawVertex& vertex : out[i].vertices) vertex.color = kShape;
  }
}
