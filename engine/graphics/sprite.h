#pragma once
// A sprite: a rectangle of a texture, with a pivot and a pixels-per-unit scale, drawn by a
// SpriteRenderer (world units) or by interface images. Sprites are shared through shared_ptr.
//
// Size in world units = rect size / pixelsPerUnit; the pivot (normalised in the rect, (0, 0) the
// lower left corner) lands on the renderer's position.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/graphics/rect.h"
#include "engine/graphics/texture2d.h"

namespace engine {

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // `rect` in texture pixels (lower-left origin); `pivot` normalised within the rect.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);
  // The whole texture, pivot at its centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

  std::string name;

  // --- what it shows
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Borders in pixels (left, bottom, right, top) that a sliced image keeps unscaled.
  glm::vec4 border{0.0f};

  // --- derived
  glm::vec2 size() const { return rect_.size() / pixelsPerUnit_; }  // world units
  // Local corners in world units with the pivot at the origin.
  glm::vec2 localMin() const { return -pivot_ * size(); }
  glm::vec2 localMax() const { return (glm::vec2(1.0f) - pivot_) * size(); }
  // Texture coordinates of the rect's corners (0..1, lower-left origin).
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  glm::vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace engine
