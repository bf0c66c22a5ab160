/*
 * Shapes and paints here are closures evaluated at a point, so nothing is computed until a Canvas
 * asks. Fill and Shadow walk the pixels near a shape, turn its distance into a coverage between 0
 * and 1, and pass that to Blend; Wash and Stamp reach Blend with full coverage for every pixel
 * they touch. Blend changes pixels_ in place, so later calls land on top of earlier ones, and
 * ToTexture copies the result out without altering the canvas.
 */
#include "tools/interface_art/painter.h"

#include <algorithm>
#include <cmath>

namespace art {

// --- shapes

Sdf Circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Sdf Box(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(cornerRadius);
    // Outside, the first term is the distance to the nearest side or corner; inside it is zero and
    // the second term gives the negative depth. With square corners, a point 3 right of and 4
    // above a corner has q = (3, 4) and distance 5.
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
  };
}

Sdf Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a, ba = b - a;
    // Clamping to the ends of the line makes the round caps. The small floor avoids dividing by
    // zero when a equals b, which then gives a circle.
    const float along = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return glm::length(pa - ba * along) - radius;
  };
}

Sdf Polygon(std::vector<glm::vec2> points) {
  return [points = std::move(points)](glm::vec2 p) {
    const size_t n = points.size();
    // Fewer than three points enclose nothing, so the huge distance makes every fill skip the
    // shape.
    if (n < 3) return 1e9f;
    float distance = glm::dot(p - points[0], p - points[0]);
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const glm::vec2 e = points[j] - points[i], w = p - points[i];
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
      distance = std::min(distance, glm::dot(b, b));
      const glm::vec2 a = points[i], b2 = points[j];
      // Even-odd test: each edge crossed by a ray running right from p flips `inside`, so winding
      // does not matter. The two y tests must differ first, which also rules out a zero divisor
      // for level edges.
      if ((a.y > p.y) != (b2.y > p.y) && p.x < (b2.x - a.x) * (p.y - a.y) / (b2.y - a.y) + a.x) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(distance);
  };
}

Sdf Ellipse(glm::vec2 centre, glm::vec2 radii) {
  // Scaled distance: exact enough for the soft edges drawn here.
  const float scale = std::min(radii.x, radii.y);
  // Scaling by the smaller radius keeps the result from exceeding the true distance outside, which
  // the block skipping in ForEachNearPixel relies on.
  return [=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * scale; };
}

Sdf Outline(Sdf shape, float width) {
  // The band straddles the edge, half of `width` on either side: width 4 on a circle of radius 20
  // covers radii 18 to 22.
  return [=](glm::vec2 p) { return std::fabs(shape(p)) - width * 0.5f; };
}
Sdf Union(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Subtract(Sdf from, Sdf cut) {
  return [=](glm::vec2 p) { return std::max(from(p), -cut(p)); };
}
Sdf Offset(Sdf shape, float grow) {
  return [=](glm::vec2 p) { return shape(p) - grow; };
}
Sdf Rotate(Sdf shape, glm::vec2 pivot, float radians) {
  // The sample point is turned backwards, which makes the shape itself appear turned forwards,
  // counter-clockwise for a positive angle with y up.
  const float c = std::cos(-radians), s = std::sin(-radians);
  return [=](glm::vec2 p) {
    const glm::vec2 d = p - pivot;
    return shape(pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y));
  };
}

// --- paints

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  // The clamp is what lets Linear and Radial hold their end colours beyond the gradient's range.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color Hex(uint32_t rgb, float alpha) {
  constexpr float kByte = 255.0f;
  return {((rgb >> 16) & 0xFF) / kByte, ((rgb >> 8) & 0xFF) / kByte, (rgb & 0xFF) / kByte, alpha};
}

Paint Solid(engine::Color color) {
  return [=](glm::vec2) { return color; };
}

Paint Linear(glm::vec2 from, engine::Color fromColor, glm::vec2 to, engine::Color toColor) {
  const glm::vec2 axis = to - from;
  const float length2 = std::max(glm::dot(axis, axis), 1e-6f);
  return [=](glm::vec2 p) { return Mix(fromColor, toColor, glm::dot(p - from, axis) / length2); };
}

Paint Radial(glm::vec2 centre, float radius, engine::Color inner, engine::Color outer) {
  return [=](glm::vec2 p) { return Mix(inner, outer, glm::length(p - centre) / radius); };
}

// --- canvas

Canvas::Canvas(int width, int height, engine::Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

void Canvas::Blend(int index, engine::Color src, float coverage) {
  // Colours are stored unpremultiplied, so the mix is weighted by alpha and divided by the
  // resulting alpha. White at coverage 0.5 over a clear pixel stays white with alpha 0.5; over
  // opaque black it becomes opaque mid grey.
  const float a = src.a * coverage;
  if (a <= 0.0f) return;
  engine::Color& dst = pixels_[index];
  const float out = a + dst.a * (1.0f - a);
  if (out <= 0.0f) return;
  const float keep = dst.a * (1.0f - a);
  dst = {(src.r * a + dst.r * keep) / out, (src.g * a + dst.g * keep) / out, (src.b * a + dst.b * keep) / out, out};
}

// Shapes are distance bounds: a block whose centre lies further from the shape than the block's
// half diagonal plus `reach` cannot be touched, so it is skipped whole.
template <class PixelFn>
void ForEachNearPixel(int width, int height, const Sdf& shape, float reach, PixelFn&& pixel) {
  constexpr int kBlock = 8;
  // Slightly more than half the square root of two, so rounding errs towards visiting a block.
  const float halfDiagonal = kBlock * 0.7072f;
  for (int by = 0; by < height; by += kBlock)
    for (int bx = 0; bx < width; bx += kBlock) {
      const glm::vec2 centre(static_cast<float>(bx) + kBlock * 0.5f, static_cast<float>(by) + kBlock * 0.5f);
      if (shape(centre) > halfDiagonal + reach) continue;
      for (int y = by; y < std::min(by + kBlock, height); ++y)
        for (int x = bx; x < std::min(bx + kBlock, width); ++x)
          pixel(x, y, glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
}

void Canvas::Fill(const Sdf& shape, const Paint& paint) {
  ForEachNearPixel(width_, height_, shape, 1.0f, [&](int x, int y, glm::vec2 p) {
    // Coverage falls from 1 to 0 between half a pixel inside the edge and half a pixel outside; a
    // pixel centre exactly on the edge gets 0.5.
    const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
    if (coverage > 0.0f) Blend(y * width_ + x, paint(p), coverage);
  });
}

void Canvas::Wash(const Paint& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      Blend(y * width_ + x, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 1.0f);
}

void Canvas::Shadow(const Sdf& shape, glm::vec2 offset, float softness, engine::Color color) {
  const Sdf moved = [&](glm::vec2 p) { return shape(p - offset); };
  ForEachNearPixel(width_, height_, moved, softness, [&](int x, int y, glm::vec2 p) {
    // The fade spans `softness` pixels centred on the edge, so `softness` must be above zero.
    // Squaring thins the outer part: the edge itself gets 0.25 instead of 0.5.
    const float coverage = std::clamp(0.5f - moved(p) / softness, 0.0f, 1.0f);
    if (coverage > 0.0f) Blend(y * width_ + x, color, coverage * coverage);
  });
}

void Canvas::Stamp(const engine::Texture2D& picture, glm::vec2 centre, float scale, engine::Color tint) {
  const glm::vec2 size = glm::vec2(picture.width(), picture.height()) * scale;
  const glm::vec2 low = centre - size * 0.5f;
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(low.x + size.x)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(low.y + size.y)));
  // Premultiplied, so transparent texels do not darken the edges they blend into.
  auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, picture.width() - 1);
    y = std::clamp(y, 0, picture.height() - 1);
    const engine::Color c = picture.GetPixel(x, y);
    return engine::Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // The source point under this pixel's centre, in source pixels (centres at .5).
      const glm::vec2 at =
          (glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - low) / scale - glm::vec2(0.5f);
      // At scale 2 with low.x = 0, pixel 0 maps to -0.25, giving sx = -1 and fx = 0.75. Floor is
      // needed because a plain cast would round that to 0; texel clamps the -1 back to the border
      // column.
      const int sx = static_cast<int>(std::floor(at.x)), sy = static_cast<int>(std::floor(at.y));
      const float fx = at.x - static_cast<float>(sx), fy = at.y - static_cast<float>(sy);
      if (at.x < -0.5f || at.y < -0.5f || at.x > picture.width() - 0.5f || at.y > picture.height() - 0.5f) continue;
      const engine::Color p =
          Mix(Mix(texel(sx, sy), texel(sx + 1, sy), fx), Mix(texel(sx, sy + 1), texel(sx + 1, sy + 1), fx), fy);
      if (p.a <= 0.0f) continue;
      // Blend expects unpremultiplied colour, so alpha is divided out again before the tint is
      // applied.
      Blend(y * width_ + x, {p.r / p.a * tint.r, p.g / p.a * tint.g, p.b / p.a * tint.b, p.a * tint.a}, 1.0f);
    }
}

std::shared_ptr<engine::Texture2D> Canvas::ToTexture(const std::string& name) const {
  auto texture = engine::Texture2D::Create(width_, height_, engine::TextureFormat::RGBA32, name);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) texture->SetPixel(x, y, pixels_[y * width_ + x]);
  return texture;
}

}  // namespace art
