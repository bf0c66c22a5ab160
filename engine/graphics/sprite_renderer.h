#pragma once
// Draws a sprite as one quad in the object's xy plane, sized by the sprite's pixelsPerUnit and
// placed by its pivot, tinted by color (times the material colour). The sprite's texture is
// drawn unless the material names a composer, whose output is drawn instead.
#include <memory>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  // --- what it shows
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  const Color& color() const { return color_; }
  void color(const Color& c) { color_ = c; }
  // Mirror the picture around the pivot.
  bool flipX() const { return flipX_; }
  void flipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void flipY(bool f) { flipY_ = f; }

  // --- Renderer
  void EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) override;
  Bounds bounds() const override;

 private:
  // The quad's corners in world space: lower-left, lower-right, upper-right, upper-left.
  void WorldCorners(glm::vec3 (&corners)[4]) const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
