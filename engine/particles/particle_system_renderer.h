#pragma once
// Draws the particles of the ParticleSystem on the same object: one quad per particle, facing the
// camera, sized by the particle's size (world units) and coloured by its colour times the
// material colour. With a texture (this renderer's, or the material's main texture) each quad
// shows it; without one a particle is a solid square or a solid disc. Solid particles with
// opaque colours come out with their exact colour (masks drawn by a camera rely on it).
//
// Being a Renderer, it is drawn by any camera whose culling mask includes the object's layer,
// including cameras that target a RenderTexture.
#include <memory>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {

class ParticleSystem;

enum class ParticleRenderShape { Square, Disc };

class ParticleSystemRenderer : public Renderer {
 public:
  // --- appearance
  ParticleRenderShape renderShape = ParticleRenderShape::Square;
  // Drawn on every particle unless the material has a main texture; null: solid shapes.
  std::shared_ptr<Texture> texture;

  // --- Renderer
  void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) override;
  Bounds bounds() const override;

 private:
  ParticleSystem* system() const;
};

}  // namespace engine
