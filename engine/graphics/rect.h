#pragma once
// Rectangles in float units (sprites, viewports) and in whole pixels (texture blocks).
// Both use a lower-left origin with y up, like texture pixels and screen positions.
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower left corner

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  bool operator==(const Rect&) const = default;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  static Rect MinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;  // x, y: lower left pixel

  constexpr RectInt() = default;
  constexpr RectInt(int x_, int y_, int w_, int h_) : x(x_), y(y_), width(w_), height(h_) {}
  bool operator==(const RectInt&) const = default;

  int xMax() const { return x + width; }   // exclusive
  int yMax() const { return y + height; }  // exclusive
  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  // The smallest rectangle holding both; an empty side is ignored.
  RectInt Union(const RectInt& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
  }
  // The overlap of both; empty when they do not overlap.
  RectInt Intersect(const RectInt& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine
