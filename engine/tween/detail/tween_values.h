#pragma once
// Internal: the arithmetic a value tween needs for each type it can animate. Interpolation is
// unclamped so overshooting eases (Back, Elastic) overshoot the value too.
#include <cmath>
#include <glm/glm.hpp>

#include "engine/graphics/color.h"

namespace engine::detail {

template <class T>
struct TweenMath {
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  static T Scale(const T& v, double k) { return v * static_cast<float>(k); }
};

template <>
struct TweenMath<int> {
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  static int Scale(int v, double k) { return static_cast<int>(std::lround(v * k)); }
};

template <>
struct TweenMath<Color> {
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(const Color& v, double k) {
    auto f = static_cast<float>(k);
    return {v.r * f, v.g * f, v.b * f, v.a * f};
  }
};

}  // namespace engine::detail
