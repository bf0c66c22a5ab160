#include "game/mechanics/face_features.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace {

using engine::Color;

// --- sizes of the drawn strokes, in face units
constexpr float kEyeOutline = 0.018f;
constexpr float kLashLine = 0.032f;
constexpr glm::vec2 kHighlightOffset{0.028f, 0.032f};
constexpr float kHighlightRadius = 0.02f;
constexpr float kIrisDrop = 0.006f;
constexpr float kBrowOuterThinning = 0.6f;  // the outer end keeps this share of the thickness
constexpr float kMouthCornerThinning = 0.5f;
constexpr glm::vec2 kNostrilRadius{0.034f, 0.022f};
constexpr glm::vec2 kLowerLipOffset{0.0f, -0.036f};
constexpr glm::vec2 kLowerLipRadius{0.15f, 0.036f};
constexpr glm::vec2 kUpperLipOffset{0.0f, 0.028f};
constexpr glm::vec2 kUpperLipRadius{0.19f, 0.022f};
constexpr glm::vec2 kUnderNoseOffset{0.0f, -0.02f};
constexpr glm::vec2 kUnderNoseRadius{0.13f, 0.04f};
constexpr float kNoseShadeShare = 0.35f;  // of the shadow colour's alpha
constexpr float kNostrilShare = 0.6f;     // of the outline colour's alpha
constexpr float kInnerEarReach = 0.45f;   // across the ear, from the face
constexpr glm::vec2 kInnerEarRadiusShare{0.28f, 0.3f};
constexpr float kChinShadowLength = 0.12f;
constexpr float kRimWidth = 0.05f;
constexpr float kRimShare = 0.6f;
constexpr int kJawSearchSteps = 24;
constexpr float kReach = 3.0f;  // radii beyond which a soft shape or a stroke leaves no mark
constexpr int kMaxPaintingThreads = 4;

float Gaussian(glm::vec2 offset, glm::vec2 radius) {
  const glm::vec2 d = offset / radius;
  return std::exp(-glm::dot(d, d));
}

// Approximate signed distance to an ellipse's edge: negative inside.
float EllipseDistance(glm::vec2 p, glm::vec2 radius) {
  return (glm::length(p / radius) - 1.0f) * std::min(radius.x, radius.y);
}

// A stroke along y = centre(x) for x in [x0, x1], thickness(x) across, with round ends.
template <class Centre, class Thickness>
float StrokeDistance(glm::vec2 p, float x0, float x1, Centre centre, Thickness thickness) {
  const float x = std::clamp(p.x, x0, x1);
  const float across = std::fabs(p.y - centre(x)) - thickness(x) * 0.5f;
  const float beyond = std::max(x0 - p.x, p.x - x1);
  if (beyond <= 0.0f) return across;
  return glm::length(glm::vec2(beyond, std::max(across, 0.0f)));
}

// Premultiplied colour being built up for one pixel.
struct Paint {
  float r = 0, g = 0, b = 0, a = 0;
  void Over(const Color& c, float coverage) {
    const float alpha = std::clamp(c.a * coverage, 0.0f, 1.0f);
    r = c.r * alpha + r * (1.0f - alpha);
    g = c.g * alpha + g * (1.0f - alpha);
    b = c.b * alpha + b * (1.0f - alpha);
    a = alpha + a * (1.0f - alpha);
  }
  // Straight alpha; fully transparent pixels take `fringe`, so filtering at feature edges blends
  // towards a skin shadow rather than black.
  engine::Color32 Straight(const Color& fringe) const {
    if (a <= 0.0f) return Color(fringe.r, fringe.g, fringe.b, 0.0f).ToColor32();
    return Color(r / a, g / a, b / a, a).ToColor32();
  }
};

class FacePainter {
 public:
  FacePainter(const HeadShape& shape, const FacePalette& palette, float pixel)
      : s_(shape), c_(palette), pixel_(pixel) {}

  // Coverage of a shape from its signed distance, smoothed over a pixel.
  float Cover(float distance) const { return std::clamp(0.5f - distance / pixel_, 0.0f, 1.0f); }

  // What one row of pixels shares: the outline's half widths at its height.
  struct Row {
    float headWidth;
    float faceWidth;
  };
  Row RowAt(float y) const { return {s_.HalfWidth(y), s_.FaceHalfWidth(y)}; }

  Paint At(glm::vec2 p, const Row& row, float jawY) const {
    Paint paint;
    const glm::vec2 mirrored{std::fabs(p.x), p.y};
    if (mirrored.x > row.headWidth) return paint;
    Rim(paint, mirrored, row);
    ChinShadow(paint, p, jawY);
    Ears(paint, mirrored, row);
    if (Near(mirrored, s_.cheek, s_.cheekRadius)) paint.Over(c_.blush, Gaussian(mirrored - s_.cheek, s_.cheekRadius));
    Nose(paint, p);
    Mouth(paint, p);
    Eye(paint, mirrored, p.x >= 0.0f);
    Brow(paint, mirrored);
    return paint;
  }

 private:
  // Gaussians and strokes are skipped where they no longer show.
  static bool Near(glm::vec2 p, glm::vec2 centre, glm::vec2 radius) {
    const glm::vec2 d = glm::abs(p - centre);
    return d.x < radius.x * kReach && d.y < radius.y * kReach;
  }

  void Rim(Paint& paint, glm::vec2 p, const Row& row) const {
    const float inside = row.headWidth - p.x;
    if (inside < 0.0f || inside > kRimWidth) return;
    paint.Over(c_.shadow, kRimShare * (1.0f - inside / kRimWidth));
  }

  void ChinShadow(Paint& paint, glm::vec2 p, float jawY) const {
    if (p.y >= jawY || std::fabs(p.x) > s_.NeckHalfWidth(p.y)) return;
    paint.Over(c_.shadow, 1.0f - std::clamp((jawY - p.y) / kChinShadowLength, 0.0f, 1.0f));
  }

  void Ears(Paint& paint, glm::vec2 p, const Row& row) const {
    if (p.x <= row.faceWidth || p.y <= s_.earBottom || p.y >= s_.earTop) return;
    const glm::vec2 centre{1.0f + s_.earReach * kInnerEarReach, (s_.earTop + s_.earBottom) * 0.5f};
    const glm::vec2 radius = glm::vec2(s_.earReach, s_.earTop - s_.earBottom) * kInnerEarRadiusShare;
    paint.Over(c_.shadow, Cover(EllipseDistance(p - centre, radius)));
  }

  void Nose(Paint& paint, glm::vec2 p) const {
    if (!Near(p, s_.noseCentre, s_.noseRadius)) return;
    Color soft = c_.shadow;
    soft.a *= kNoseShadeShare;
    paint.Over(soft, Gaussian(p - (glm::vec2(0.0f, s_.nostril.y) + kUnderNoseOffset), kUnderNoseRadius));
    const glm::vec2 mirrored{std::fabs(p.x), p.y};
    paint.Over(c_.outline, kNostrilShare * Cover(EllipseDistance(mirrored - s_.nostril, kNostrilRadius)));
  }

  void Mouth(Paint& paint, glm::vec2 p) const {
    const glm::vec2 middle{0.0f, s_.mouthY};
    if (!Near(p, middle, glm::vec2(s_.mouthHalfWidth, s_.mouthCurve + kLowerLipRadius.y - kLowerLipOffset.y))) return;
    paint.Over(c_.lips, Cover(EllipseDistance(p - (middle + kUpperLipOffset), kUpperLipRadius)));
    paint.Over(c_.lips, Cover(EllipseDistance(p - (middle + kLowerLipOffset), kLowerLipRadius)));
    const float w = s_.mouthHalfWidth;
    auto centre = [&](float x) { return s_.mouthY + s_.mouthCurve * (x / w) * (x / w); };
    auto thickness = [&](float x) {
      const float t = (x / w) * (x / w);
      return s_.lipThickness * (1.0f - kMouthCornerThinning * t * t);
    };
    paint.Over(c_.mouthLine, Cover(StrokeDistance(p, -w, w, centre, thickness)));
  }

  // `p` mirrored onto the right side of the face.
  void Eye(Paint& paint, glm::vec2 p, bool rightSide) const {
    const glm::vec2 local = p - s_.eyeCentre;
    if (std::fabs(local.x) > s_.eyeRadius.x * 2.0f || std::fabs(local.y) > s_.eyeRadius.y * 2.0f) return;
    const float white = EllipseDistance(local, s_.eyeRadius);
    const float inside = Cover(white);
    paint.Over(c_.eyeWhite, inside);
    const glm::vec2 iris = local - glm::vec2(0.0f, -kIrisDrop);
    paint.Over(c_.iris, inside * Cover(glm::length(iris) - s_.irisRadius));
    paint.Over(c_.pupil, inside * Cover(glm::length(iris) - s_.pupilRadius));
    // The highlight sits on the same side of both eyes, as if lit from one window.
    const glm::vec2 shine{rightSide ? kHighlightOffset.x : -kHighlightOffset.x, kHighlightOffset.y};
    paint.Over(c_.highlight, inside * Cover(glm::length(iris - shine) - kHighlightRadius));
    const float line = local.y > 0.0f ? kLashLine : kEyeOutline;
    paint.Over(c_.outline, Cover(std::fabs(white) - line * 0.5f));
  }

  void Brow(Paint& paint, glm::vec2 p) const {
    const float middle = (s_.browInnerX + s_.browOuterX) * 0.5f;
    const float halfLength = (s_.browOuterX - s_.browInnerX) * 0.5f;
    if (!Near(p, {middle, s_.browY + s_.browArch * 0.5f}, {halfLength, s_.browArch + s_.browThickness})) return;
    auto centre = [&](float x) {
      const float t = (x - middle) / halfLength;
      return s_.browY + s_.browArch * (1.0f - t * t);
    };
    auto thickness = [&](float x) {
      const float t = (x - s_.browInnerX) / (s_.browOuterX - s_.browInnerX);
      return s_.browThickness * (1.0f - (1.0f - kBrowOuterThinning) * t);
    };
    paint.Over(c_.brow, Cover(StrokeDistance(p, s_.browInnerX, s_.browOuterX, centre, thickness)));
  }

  const HeadShape& s_;
  const FacePalette& c_;
  float pixel_;
};

// Height of the jaw's lower edge above |x| (the chin at x = 0), by bisection on the outline.
float JawY(const HeadShape& shape, float x) {
  float below = -1.0f, above = 0.0f;
  if (std::fabs(x) >= shape.FaceHalfWidth(above)) return below;
  for (int i = 0; i < kJawSearchSteps; ++i) {
    const float middle = (below + above) * 0.5f;
    (shape.FaceHalfWidth(middle) > std::fabs(x) ? above : below) = middle;
  }
  return above;
}

}  // namespace

std::shared_ptr<engine::Texture2D> PaintFaceFeatures(const HeadShape& shape, int width, int height,
                                                     const FacePalette& palette) {
  auto texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, "FaceFeatures");
  texture->filterMode(engine::FilterMode::Bilinear);
  const glm::vec2 lo = shape.Min(), hi = shape.Max();
  const glm::vec2 perPixel = (hi - lo) / glm::vec2(width, height);
  const FacePainter painter(shape, palette, std::max(perPixel.x, perPixel.y));
  std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height);
  std::vector<float> jawY(static_cast<size_t>(width));
  for (int px = 0; px < width; ++px) jawY[px] = JawY(shape, lo.x + (static_cast<float>(px) + 0.5f) * perPixel.x);
  auto paintRows = [&](int first, int step) {
    for (int py = first; py < height; py += step) {
      const float y = lo.y + (static_cast<float>(py) + 0.5f) * perPixel.y;
      const FacePainter::Row row = painter.RowAt(y);
      for (int px = 0; px < width; ++px) {
        const float x = lo.x + (static_cast<float>(px) + 0.5f) * perPixel.x;
        pixels[static_cast<size_t>(py) * width + px] = painter.At({x, y}, row, jawY[px]).Straight(palette.shadow);
      }
    }
  };
  // Every pixel is a function of its place alone, so rows are painted side by side (every n-th
  // row to each painter, sharing out the busy rows of the eyes and mouth): the picture is part of
  // the time to the first frame, and the same however it is split.
  const int painters = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxPaintingThreads);
  std::vector<std::thread> helpers;
  for (int first = 1; first < painters; ++first) helpers.emplace_back(paintRows, first, painters);
  paintRows(0, painters);
  for (std::thread& helper : helpers) helper.join();
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}
