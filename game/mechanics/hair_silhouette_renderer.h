#pragma once
// Draws the shape of a hair renderer's hair: its mesh with the hair material's drawn picture
// (cut, laid or dyed as it is now), every texel in black at its own alpha. The evaluation's small
// cameras look at this, so they tell hair from no hair whatever its colour, and dyeing hair (which
// changes only its colour) is no change to them.
//
// Lifetime: `source` is a weak reference; with no source left nothing is drawn. The mesh is this
// object's own MeshFilter (the same quad as the source's).
#include "engine/core/object.h"
#include "engine/graphics/mesh_renderer.h"

class HairSilhouetteRenderer : public engine::MeshRenderer {
 public:
  engine::Ref<engine::Renderer> source;

  void EmitDrawItems(const engine::DrawContext& context, std::vector<engine::DrawItem>& out) override;
};
