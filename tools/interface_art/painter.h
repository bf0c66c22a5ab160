#pragma once
// A small vector painter for the interface art: shapes are signed distance functions in pixels
// (negative inside), filled with a paint (a colour per point) and anti-aliased over one pixel,
// composited front over back. Coordinates are pixels from the picture's lower left corner, y up,
// the same as engine::Texture2D.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/color.h"
#include "engine/graphics/texture2d.h"

namespace art {

using Sdf = std::function<float(glm::vec2)>;
using Paint = std::function<engine::Color(glm::vec2)>;

// --- shapes
Sdf Circle(glm::vec2 centre, float radius);
// A box with rounded corners; `halfSize` includes the rounding.
Sdf Box(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f);
// A line from a to b, `radius` thick either side, with round ends.
Sdf Capsule(glm::vec2 a, glm::vec2 b, float radius);
// A closed polygon (any winding, may be concave).
Sdf Polygon(std::vector<glm::vec2> points);
Sdf Ellipse(glm::vec2 centre, glm::vec2 radii);
// An outline of `width` around a shape's edge.
Sdf Outline(Sdf shape, float width);
Sdf Union(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf from, Sdf cut);
Sdf Offset(Sdf shape, float grow);  // positive grows the shape
// The shape turned by `radians` around `pivot`.
Sdf Rotate(Sdf shape, glm::vec2 pivot, float radians);

// --- paints
Paint Solid(engine::Color color);
Paint Linear(glm::vec2 from, engine::Color fromColor, glm::vec2 to, engine::Color toColor);
Paint Radial(glm::vec2 centre, float radius, engine::Color inner, engine::Color outer);
engine::Color Mix(engine::Color a, engine::Color b, float t);
engine::Color Hex(uint32_t rgb, float alpha = 1.0f);

class Canvas {
 public:
  Canvas(int width, int height, engine::Color background = engine::Color::clear());

  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  glm::vec2 centre() const { return size() * 0.5f; }

  void Fill(const Sdf& shape, const Paint& paint);
  void Fill(const Sdf& shape, engine::Color color) { Fill(shape, Solid(color)); }
  // Every pixel: paint(point) over what is there.
  void Wash(const Paint& paint);
  // A soft shadow: the shape blurred by `softness` pixels, moved by `offset`.
  void Shadow(const Sdf& shape, glm::vec2 offset, float softness, engine::Color color);
  // Another picture over this one, centred at `centre` and scaled (bilinear), times `tint`.
  void Stamp(const engine::Texture2D& picture, glm::vec2 centre, float scale,
             engine::Color tint = engine::Color::white());

  std::shared_ptr<engine::Texture2D> ToTexture(const std::string& name) const;

 private:
  void Blend(int index, engine::Color color, float coverage);

  int width_, height_;
  std::vector<engine::Color> pixels_;
};

}  // namespace art
