#pragma once
// Renderers are behaviours that put geometry in front of cameras, and the one interface every
// drawing module implements (sprites and meshes here; particles and others elsewhere).
//
// The draw-list contract: when a camera renders, it asks every enabled renderer on an active
// object whose layer its culling mask includes (found through the RendererIndex, so renderers on
// other layers cost it nothing) to EmitDrawItems (world-space triangles, see
// draw_item.h). An orthographic camera then
//   1. drops items whose view depth (of DrawItem::sortPoint, else the bounds centre) is nearer
//      than nearClipPlane or farther than farClipPlane;
//   2. projects the vertices on the CPU into its target's pixels;
//   3. sorts back to front: greater view depth first, then lower sortingOrder first, then
//      hierarchy order of the renderers (and emission order within one renderer);
//   4. draws each item with SDL (a Painter).
// A perspective camera draws the same items as 3D instead: clipped per triangle, culled by
// DrawItem::cull, hidden pixel by pixel by depth (perspective_pass.h).
// Emitters should resolve their material's texture with Material::TextureToDraw(), so CPU
// composition runs before drawing starts.
//
// Drawings that only grow: a renderer whose drawing changes only by more of it being added at its
// end (a trail of particles that stay put) may say so (growingDrawing). A camera keeping its
// picture (Camera::drawsAdditionsOnly) then asks it for the additions alone (EmitDrawItemsAfter)
// and draws them over the picture, instead of clearing and drawing everything again.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/graphics/draw_item.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace engine {

class Camera;
class RendererIndex;
class World;

// What an emitter may want to know about the camera drawing it (billboards, pixel sizes).
struct DrawContext {
  const Camera* camera = nullptr;
  glm::vec3 cameraPosition{0.0f};
  glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
  int targetWidth = 0;  // pixels of the camera's viewport
  int targetHeight = 0;
};

// Where a drawing that only grows stands now.
struct GrowingDrawing {
  // Moves on whenever what was drawn already would now draw differently, or go (a particle died,
  // moved, was cleared; the material changed). The camera's own settings are not part of it.
  uint64_t state = 0;
  // How far the drawing reaches: grows as more is added while `state` stays the same.
  uint64_t end = 0;
};

class Renderer : public Behaviour {
 public:
  // --- materials
  // The shared asset; changing it changes every renderer that shares it.
  const std::shared_ptr<Material>& sharedMaterial() const;
  void sharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own instance: the first call copies the shared material (or makes a default
  // one) and uses the copy from then on.
  std::shared_ptr<Material> material();
  void material(std::shared_ptr<Material> material) { sharedMaterial(std::move(material)); }
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // Instances of every slot, as material() does for the first.
  const std::vector<std::shared_ptr<Material>>& materials();

  // --- sorting
  int sortingOrder() const { return sortingOrder_; }
  void sortingOrder(int order) { sortingOrder_ = order; }

  // --- lifecycle: enabled renderers are listed in the RendererIndex (final, so no subclass can
  // forget to list itself)
  void OnEnable() final;
  void OnDisable() final;
  bool indexed() const { return index_.world != nullptr; }

  // --- the draw-list contract
  virtual void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) = 0;
  // World-space bounds of what it draws (for queries; cameras cull per item, not by this).
  virtual Bounds bounds() const { return {}; }

  // --- drawings that only grow (optional)
  // Empty (the default) when the drawing may change anywhere. Otherwise, while `state` stays the
  // same, EmitDrawItemsAfter(context, an `end` reported before) emits exactly what EmitDrawItems
  // now emits beyond what it emitted then, to be drawn after it.
  virtual std::optional<GrowingDrawing> growingDrawing() const { return std::nullopt; }
  virtual void EmitDrawItemsAfter(const DrawContext& /*context*/, uint64_t /*end*/, std::vector<DrawItem>& /*out*/) {}

 protected:
  // The material's colour (white without one) times `tint`, as a vertex colour.
  Color32 VertexColor(const Color& tint) const;
  // The material's texture to draw (composed when it names a composer), or `fallback`.
  std::shared_ptr<Texture> MaterialTexture(std::shared_ptr<Texture> fallback = nullptr) const;
  BlendMode MaterialBlend() const;
  CullMode MaterialCull() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;  // per slot: materials_[i] is this renderer's own copy
  int sortingOrder_ = 0;

  friend class RendererIndex;
  struct IndexEntry {
    const World* world = nullptr;  // null: not listed
    int bucket = 0;
    size_t slot = 0;
  };
  IndexEntry index_;
};

}  // namespace engine
