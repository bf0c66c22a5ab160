/*
 * Turns a sprite or a plain colour into triangles for the canvas. PopulateMesh settles the drawn
 * rectangle, the colour and the texture coordinates once, then hands them to a plain quad, a
 * linear fill or a radial fill. The linear fill cuts the rectangle and the texture coordinates by
 * the same share, so the picture is cropped rather than squeezed. The radial fill collects points
 * along the rectangle's rim and spans a fan from the centre to them.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_geometry.h"

namespace engine {
namespace {

// Radial fill origins, in the order of fillOrigin: bottom, right, top, left (radians).
constexpr float kRadialStart[] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};

// Where a ray from the rect's centre at `angle` leaves the rect. Directions along an axis are
// made exact: the painter lands vertices on whole pixels, so a hair's breadth matters.
glm::vec2 RectBoundaryAt(const Rect& rect, float angle) {
  constexpr float kAxisEpsilon = 1e-6f;
  const glm::vec2 c = rect.center();
  const glm::vec2 half = rect.size() * 0.5f;
  glm::vec2 d{std::cos(angle), std::sin(angle)};
  for (int i = 0; i < 2; ++i) {
    // The float cosine of a quarter turn comes out near -4e-8 rather than 0, which would push the
    // boundary point slightly off the axis.
    if (std::abs(d[i]) < kAxisEpsilon) d[i] = 0.0f;
    if (std::abs(std::abs(d[i]) - 1.0f) < kAxisEpsilon) d[i] = d[i] > 0 ? 1.0f : -1.0f;
  }
  // The ray leaves through whichever side it meets first, so the smaller distance wins; a zero
  // component is skipped because it would divide by zero. With half size 50 x 20 and direction
  // (0.6, 0.8), t is min(83.3, 25) = 25 and the offset is (15, 20).
  float t = std::numeric_limits<float>::max();
  if (d.x != 0.0f) t = std::min(t, half.x / std::abs(d.x));
  if (d.y != 0.0f) t = std::min(t, half.y / std::abs(d.y));
  return c + d * t;
}

float WrapAngle(float a) {
  const float full = glm::two_pi<float>();
  // fmod keeps the sign of its first argument, so a negative result needs a full turn added: -90
  // degrees becomes 270.
  a = std::fmod(a, full);
  return a < 0 ? a + full : a;
}

}  // namespace

void Image::fillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (rt && sprite) rt->sizeDelta = sprite->rect().size();
}

Rect Image::DrawnRect() const {
  auto r = rectTransform()->WorldRect();
  Rect rect{r.x, r.y, r.width, r.height};
  // Zero heights are turned away here because both aspect ratios divide by them.
  if (!preserveAspect || !sprite || sprite->rect().height <= 0 || rect.height <= 0) return rect;
  const float spriteAspect = sprite->rect().width / sprite->rect().height;
  const glm::vec2 c = rect.center();
  // Only the side that is too long shrinks: a square sprite in a 200 x 100 rect is drawn 100 x
  // 100.
  if (rect.width / rect.height > spriteAspect) {
    rect.width = rect.height * spriteAspect;
  } else {
    rect.height = rect.width / spriteAspect;
  }
  return {c.x - rect.width * 0.5f, c.y - rect.height * 0.5f, rect.width, rect.height};
}

void Image::PopulateMesh(DrawItem& item, float /*pixelsPerUnit*/) {
  // DrawnRect uses the RectTransform unchecked, so this test has to come first.
  if (!rectTransform()) return;
  const Rect rect = DrawnRect();
  const Color32 color = EffectiveColor().ToColor32();
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};
  if (sprite) {
    item.texture = sprite->texture();
    uvMin = sprite->uvMin();
    uvMax = sprite->uvMax();
  }
  if (type == ImageType::Simple) {
    ui_geometry::AddQuad(item, rect, color, uvMin, uvMax);
  } else if (fillAmount_ > 0.0f) {
    if (fillMethod == FillMethod::Radial360) {
      AddRadialFill(item, rect, color, uvMin, uvMax);
    } else {
      AddLinearFill(item, rect, color, uvMin, uvMax);
    }
  }
}

void Image::AddLinearFill(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) const {
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  const bool fromFar = fillOrigin == 1;  // right or top
  glm::vec2 lo = rect.min(), hi = rect.max();
  glm::vec2 uvLo = uvMin, uvHi = uvMax;
  const float length = (hi[axis] - lo[axis]) * fillAmount_;
  const float uvLength = (uvHi[axis] - uvLo[axis]) * fillAmount_;
  // At a quarter fill of a rect from 0 to 200, the far end keeps 150 to 200 with texture 0.75 to
  // 1, and the near end keeps 0 to 50 with texture 0 to 0.25.
  if (fromFar) {
    lo[axis] = hi[axis] - length;
    uvLo[axis] = uvHi[axis] - uvLength;
  } else {
    hi[axis] = lo[axis] + length;
    uvHi[axis] = uvLo[axis] + uvLength;
  }
  ui_geometry::AddQuad(item, Rect::MinMax(lo, hi), color, uvLo, uvHi);
}

void Image::AddRadialFill(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) const {
  const float start = kRadialStart[std::clamp(fillOrigin, 0, 3)];
  const float direction = fillClockwise ? -1.0f : 1.0f;  // clockwise runs towards smaller angles
  const float sweep = glm::two_pi<float>() * fillAmount_;

  // The rim: where the sweep starts, every rect corner it passes (exact), where it ends.
  struct RimPoint {
    float offset;
    glm::vec2 point;
  };
  std::vector<RimPoint> points{{0.0f, RectBoundaryAt(rect, start)}};
  const glm::vec2 c = rect.center();
  for (glm::vec2 corner : {rect.max(), glm::vec2(rect.x, rect.yMax()), rect.min(), glm::vec2(rect.xMax(), rect.y)}) {
    // Offsets are measured from the start in the sweep's own direction, so they compare directly
    // with the sweep whichever way it turns. For a square half filled clockwise from the bottom,
    // the left corners lie at 45 and 135 degrees and are kept, while the right ones at 225 and 315
    // are beyond the sweep of 180.
    const float offset = WrapAngle((std::atan2(corner.y - c.y, corner.x - c.x) - start) * direction);
    if (offset > 0.0f && offset < sweep) points.push_back({offset, corner});
  }
  // The corners come in a fixed order, but the rim must follow the sweep. The end point can be
  // appended after sorting, as the kept corners lie before it.
  std::sort(points.begin(), points.end(), [](const RimPoint& a, const RimPoint& b) { return a.offset < b.offset; });
  points.push_back({sweep, RectBoundaryAt(rect, start + direction * sweep)});

  std::vector<glm::vec2> rim;
  rim.reserve(points.size());
  for (const RimPoint& p : points) rim.push_back(p.point);
  ui_geometry::AddFan(item, rect.center(), rim, color, rect, uvMin, uvMax);
}

}  // namespace engine
