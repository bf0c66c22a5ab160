#pragma once
// Colours: Color in floats 0..1, Color32 in bytes, and gradients for effects.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color32 ToColor32() const;
  // "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
  static bool Parse(const char* hex, Color& out);
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color32&) const = default;
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static constexpr Color32 white() { return {255, 255, 255, 255}; }
};

// Rows of RGBA bytes and runs of Color32 convert by plain copies.
static_assert(sizeof(Color32) == 4 && std::is_trivially_copyable_v<Color32>);

inline Color32 Color::ToColor32() const {
  auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {q(r), q(g), q(b), q(a)};
}

// Colour keys and alpha keys over 0..1, blended linearly.
struct Gradient {
  struct ColorKey {
    Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
  Color Evaluate(float t) const;
  static Gradient Solid(Color c) { return Gradient{{{c, 0.0f}}, {{c.a, 0.0f}}}; }
};

}  // namespace engine
