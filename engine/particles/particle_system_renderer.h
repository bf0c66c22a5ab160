#pragma once
// Draws the particles of the ParticleSystem on the same object: one quad per particle, facing the
// camera, sized by the particle's size (world units) and coloured by its colour times the
// material colour. With a texture (this renderer's, or the material's main texture) each quad
// shows it; without one a particle is a solid square or a solid disc. Solid particles with
// opaque colours come out with their exact colour (masks drawn by a camera rely on it).
//
// Being a Renderer, it is drawn by any camera whose culling mask includes the object's layer,
// including cameras that target a RenderTexture. A particle whose centre lies nearer than the
// camera's near plane or farther than its far plane is left out, as a GPU would clip it.
//
// Several systems, one picture: the systems in alsoDraw are drawn by this renderer together with
// its own, all their particles in the order they were emitted (Particle::serial), so a particle
// emitted later covers an earlier one whichever system holds it. Their own objects need no
// renderer (or one on a layer the camera does not see).
//
// Growing: while no particle of these systems died, moved or was cleared, and nothing else about
// the drawing changed, the drawing only grew at its end (growingDrawing, renderer.h), and a
// camera that keeps its picture draws the new particles alone. Materials with a composer are
// never taken as growing.
//
// Lifetime: alsoDraw holds the systems weakly; one that is gone is skipped.
#include <memory>
#include <vector>

#include "engine/core/object.h"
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
  // Other systems drawn with this one's, merged in emission order.
  std::vector<Ref<ParticleSystem>> alsoDraw;

  // --- Renderer
  void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) override;
  Bounds bounds() const override;
  std::optional<GrowingDrawing> growingDrawing() const override;
  void EmitDrawItemsAfter(const DrawContext& context, uint64_t end, std::vector<DrawItem>& out) override;

 private:
  ParticleSystem* system() const;
  // The systems drawn: this object's first, then alsoDraw, each once.
  std::vector<const ParticleSystem*> Systems() const;
  // Emits the particles whose serial is greater than `after`, in serial order.
  void Emit(const DrawContext& context, uint64_t after, std::vector<DrawItem>& out);
};

}  // namespace engine
