#include "engine/graphics/rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture2d.h"

namespace engine {

namespace {

// Vertex positions snap to 1/256 of a pixel, so edge tests are exact integer sums: a pixel centre
// on an edge shared by two triangles is decided the same way for both.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = int64_t{1} << kSubpixelBits;
constexpr int64_t kHalfPixel = kSubpixel / 2;
constexpr float kChannelMax = 255.0f;

struct Fixed {
  int64_t x, y;
};

Fixed Snap(glm::vec2 p) {
  return {static_cast<int64_t>(std::llround(p.x * kSubpixel)), static_cast<int64_t>(std::llround(p.y * kSubpixel))};
}

// Twice the signed area of (a, b, p): positive when p lies left of a -> b (y up).
int64_t Edge(const Fixed& a, const Fixed& b, const Fixed& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// For a counter-clockwise triangle (y up), a centre exactly on a top or left edge is inside.
bool TopLeft(const Fixed& a, const Fixed& b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; }

uint8_t Quantise(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * kChannelMax)); }

Color ToFloat(const uint8_t* p, int bytesPerPixel) {
  constexpr float kScale = 1.0f / kChannelMax;
  return {p[0] * kScale, p[1] * kScale, p[2] * kScale, bytesPerPixel == 4 ? p[3] * kScale : 1.0f};
}

// Texel lookups straight from the picture's bytes, clamped to its edges.
class Sampler {
 public:
  Sampler(const Texture2D* texture, bool bilinear)
      : texture_(texture), bilinear_(bilinear && texture && texture->width() > 1 && texture->height() > 1) {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) {
      texture_ = nullptr;
      return;
    }
    bytes_ = texture_->rawData().data();
    bpp_ = texture_->bytesPerPixel();
    w_ = texture_->width();
    h_ = texture_->height();
  }

  Color At(glm::vec2 uv) const {
    if (!texture_) return Color::white();
    if (!bilinear_) {
      const int x = std::clamp(static_cast<int>(std::floor(uv.x * w_)), 0, w_ - 1);
      const int y = std::clamp(static_cast<int>(std::floor(uv.y * h_)), 0, h_ - 1);
      return Texel(x, y);
    }
    // Texel centres sit at (i + 0.5) / size.
    const float fx = uv.x * w_ - 0.5f, fy = uv.y * h_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    const Color bottom = Color::Lerp(Clamped(x0, y0), Clamped(x0 + 1, y0), tx);
    const Color top = Color::Lerp(Clamped(x0, y0 + 1), Clamped(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
  }

 private:
  Color Texel(int x, int y) const { return ToFloat(bytes_ + (static_cast<size_t>(y) * w_ + x) * bpp_, bpp_); }
  Color Clamped(int x, int y) const { return Texel(std::clamp(x, 0, w_ - 1), std::clamp(y, 0, h_ - 1)); }

  const Texture2D* texture_;
  bool bilinear_;
  const uint8_t* bytes_ = nullptr;
  int bpp_ = 4, w_ = 0, h_ = 0;
};

// The formulas of SDL's blend modes (see draw_item.h), on colours 0..1.
Color32 Blend(const Color& s, Color32 target, BlendMode mode) {
  const Color d = target.ToColor();
  switch (mode) {
    case BlendMode::Opaque:
      return s.ToColor32();
    case BlendMode::Additive:
      return {Quantise(s.r * s.a + d.r), Quantise(s.g * s.a + d.g), Quantise(s.b * s.a + d.b), target.a};
    case BlendMode::Multiply:
      return {Quantise(s.r * d.r + d.r * (1 - s.a)), Quantise(s.g * d.g + d.g * (1 - s.a)),
              Quantise(s.b * d.b + d.b * (1 - s.a)), target.a};
    case BlendMode::Alpha:
      break;
  }
  const float keep = 1.0f - s.a;
  return {Quantise(s.r * s.a + d.r * keep), Quantise(s.g * s.a + d.g * keep), Quantise(s.b * s.a + d.b * keep),
          Quantise(s.a + d.a * keep)};
}

}  // namespace

Rasterizer::Rasterizer(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      color_(static_cast<size_t>(width_) * height_),
      nearness_(color_.size(), 0.0f) {}

void Rasterizer::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  color_.resize(static_cast<size_t>(width_) * height_);
  nearness_.resize(color_.size());
}

void Rasterizer::Clear(Color32 color) {
  std::fill(color_.begin(), color_.end(), color);
  std::fill(nearness_.begin(), nearness_.end(), 0.0f);
}

void Rasterizer::Load(const Texture2D& picture) {
  std::fill(nearness_.begin(), nearness_.end(), 0.0f);
  for (int y = 0; y < height_; ++y)
    picture.ReadRow(0, y, std::span<Color32>(color_.data() + static_cast<size_t>(y) * width_, width_));
}

void Rasterizer::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Surface& surface) {
  // Edge sums are exact only for positions within this many pixels (callers clip to a guard band).
  constexpr float kMaxPosition = 1 << 20;
  for (const Vertex* corner : {&a, &b, &c})
    if (!(std::fabs(corner->position.x) <= kMaxPosition && std::fabs(corner->position.y) <= kMaxPosition)) return;
  const Vertex* v[3] = {&a, &b, &c};
  Fixed p[3] = {Snap(a.position), Snap(b.position), Snap(c.position)};
  int64_t area = Edge(p[0], p[1], p[2]);
  if (area == 0) return;
  if (area < 0) {  // make it counter-clockwise; which side faces the viewer was decided before
    std::swap(v[1], v[2]);
    std::swap(p[1], p[2]);
    area = -area;
  }
  if (a.depth <= 0.0f || b.depth <= 0.0f || c.depth <= 0.0f) return;

  // Pixels whose centres may lie inside.
  auto firstCentre = [](int64_t lo) { return static_cast<int>((lo - kHalfPixel + kSubpixel - 1) >> kSubpixelBits); };
  auto lastCentre = [](int64_t hi) { return static_cast<int>((hi - kHalfPixel) >> kSubpixelBits); };
  const int x0 = std::max(0, firstCentre(std::min({p[0].x, p[1].x, p[2].x})));
  const int x1 = std::min(width_ - 1, lastCentre(std::max({p[0].x, p[1].x, p[2].x})));
  const int y0 = std::max(0, firstCentre(std::min({p[0].y, p[1].y, p[2].y})));
  const int y1 = std::min(height_ - 1, lastCentre(std::max({p[0].y, p[1].y, p[2].y})));
  if (x0 > x1 || y0 > y1) return;

  // Edge k is the one opposite vertex k; its weight at a centre is Edge(from, to, centre).
  const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};
  int64_t stepX[3], bias[3];
  for (int k = 0; k < 3; ++k) {
    const Fixed& e0 = p[from[k]];
    const Fixed& e1 = p[to[k]];
    stepX[k] = -(e1.y - e0.y) * kSubpixel;
    bias[k] = TopLeft(e0, e1) ? 0 : -1;  // a weight of 0 passes only on a top or left edge
  }

  // What is interpolated, each divided by its vertex's depth for perspective correction.
  float invDepth[3];
  Color colorOverDepth[3];
  glm::vec2 uvOverDepth[3];
  for (int k = 0; k < 3; ++k) {
    invDepth[k] = 1.0f / v[k]->depth;
    const Color& col = v[k]->color;
    colorOverDepth[k] = {col.r * invDepth[k], col.g * invDepth[k], col.b * invDepth[k], col.a * invDepth[k]};
    uvOverDepth[k] = v[k]->uv * invDepth[k];
  }
  const float invArea = 1.0f / static_cast<float>(area);
  const Sampler sampler(surface.texture, surface.bilinear);

  // A face of one colour without a texture that covers what lies behind it (flat-shaded models)
  // needs no colour per pixel: its pixel is worked out once, by the same blend.
  const bool flat =
      !surface.texture && v[0]->color == v[1]->color && v[1]->color == v[2]->color &&
      (surface.blend == BlendMode::Opaque || (surface.blend == BlendMode::Alpha && v[0]->color.a >= 1.0f));
  const Color32 flatPixel = flat ? Blend(v[0]->color, Color32(), surface.blend) : Color32();
  const float nearnessStep = invArea * (static_cast<float>(stepX[0]) * (invDepth[0] - invDepth[2]) +
                                        static_cast<float>(stepX[1]) * (invDepth[1] - invDepth[2]));

  for (int y = y0; y <= y1; ++y) {
    const Fixed centre{static_cast<int64_t>(x0) * kSubpixel + kHalfPixel,
                       static_cast<int64_t>(y) * kSubpixel + kHalfPixel};
    int64_t w[3];
    for (int k = 0; k < 3; ++k) w[k] = Edge(p[from[k]], p[to[k]], centre);
    // The row's run of covered centres, from the edge sums: exactly the centres the per-pixel
    // test would pass, without visiting the rest of the bounding box.
    int64_t first = 0, last = x1 - x0;
    for (int k = 0; k < 3 && first <= last; ++k) {
      const int64_t at = w[k] + bias[k];  // passes where at + stepX * i >= 0
      if (stepX[k] > 0) {
        if (at < 0) first = std::max(first, (-at + stepX[k] - 1) / stepX[k]);
      } else if (stepX[k] < 0) {
        if (at < 0) {
          first = last + 1;
        } else {
          last = std::min(last, at / -stepX[k]);
        }
      } else if (at < 0) {
        first = last + 1;
      }
    }
    if (first > last) continue;
    for (int k = 0; k < 3; ++k) w[k] += stepX[k] * first;
    Color32* row = color_.data() + static_cast<size_t>(y) * width_;
    float* nearRow = nearness_.data() + static_cast<size_t>(y) * width_;
    const int xFirst = x0 + static_cast<int>(first), xLast = x0 + static_cast<int>(last);
    if (flat) {
      // Nearness is affine along the row: worked out at the run's start, then stepped.
      const float l0 = static_cast<float>(w[0]) * invArea, l1 = static_cast<float>(w[1]) * invArea;
      float nearness = invDepth[2] + l0 * (invDepth[0] - invDepth[2]) + l1 * (invDepth[1] - invDepth[2]);
      for (int x = xFirst; x <= xLast; ++x, nearness += nearnessStep) {
        if (nearness <= nearRow[x]) continue;
        row[x] = flatPixel;
        if (surface.writesDepth) nearRow[x] = nearness;
        ++pixelsDrawn_;
      }
      continue;
    }
    for (int x = xFirst; x <= xLast; ++x, w[0] += stepX[0], w[1] += stepX[1], w[2] += stepX[2]) {
      const float l0 = static_cast<float>(w[0]) * invArea, l1 = static_cast<float>(w[1]) * invArea;
      const float l2 = 1.0f - l0 - l1;
      const float nearness = l0 * invDepth[0] + l1 * invDepth[1] + l2 * invDepth[2];
      if (nearness <= nearRow[x]) continue;
      const float depth = 1.0f / nearness;
      auto mix = [&](float Color::*channel) {
        return (l0 * (colorOverDepth[0].*channel) + l1 * (colorOverDepth[1].*channel) +
                l2 * (colorOverDepth[2].*channel)) *
               depth;
      };
      Color source{mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a)};
      if (surface.texture) {
        const glm::vec2 uv = (l0 * uvOverDepth[0] + l1 * uvOverDepth[1] + l2 * uvOverDepth[2]) * depth;
        source = source * sampler.At(uv);
      }
      row[x] = Blend(source, row[x], surface.blend);
      if (surface.writesDepth) nearRow[x] = nearness;
      ++pixelsDrawn_;
    }
  }
}

}  // namespace engine
