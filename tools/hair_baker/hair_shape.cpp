/*
 * Evaluates a described shape as a signed distance at one point. HairShape::Distance scales the
 * pixel into the head frame's 0..1 coordinates, lets Steps fold the primitives together, scales
 * the result back to pixels and may add noise to roughen the outline. Steps and Primitive call
 * each other, so groups can nest.
 */
#include "tools/hair_baker/hair_shape.h"

#include <algorithm>
#include <cmath>

#include "tools/hair_baker/head_frame.h"
#include "tools/hair_baker/noise.h"

namespace {

// Adding to it yields the added shape. A list that starts with Subtract or Intersect stays at this
// value, so an Add has to come first.
constexpr float kNothing = -1.0e6f;   // the distance inside an empty shape
constexpr float kNeckRound = 0.03f;   // rounded shoulders of the neck's cut-out
constexpr float kBelowFrame = -1.0f;  // the neck runs out of the frame's bottom

// k0 is 1 on the outline and less inside. With radii (0.25, 0.33) and a point 0.125 to the right
// of the centre, k0 = 0.5 and k1 = 2, giving 0.125. At the exact centre k1 is 0, so the smaller
// radius is returned instead of dividing.
float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
  const glm::vec2 q = p - centre;
  const float k0 = glm::length(q / radii);
  const float k1 = glm::length(q / (radii * radii));
  if (k1 <= 0.0f) return std::min(radii.x, radii.y);
  return (1.0f - k0) * k0 / k1;
}

float Box(glm::vec2 p, glm::vec2 lo, glm::vec2 hi, float round) {
  const glm::vec2 centre = (lo + hi) * 0.5f;
  // The box shrinks by `round` here and grows back by it below, so the sides stay at lo and hi and
  // only the corners change.
  const glm::vec2 half = (hi - lo) * 0.5f - glm::vec2(round);
  const glm::vec2 q = glm::abs(p - centre) - half;
  const float outside = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
  return -outside;
}

float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 ab = b - a;
  // The floor avoids 0 / 0 when a equals b; the capsule is then a circle.
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
  return radius - glm::length(p - (a + ab * t));
}

float Primitive(const ShapeStep& step, glm::vec2 p);

// Order matters: at d = 0.1, subtracting a shape with s = 0.04 gives -0.04, outside, and a later
// Add with s = 0.02 makes the point inside again.
float Steps(const std::vector<ShapeStep>& steps, glm::vec2 p) {
  float d = kNothing;
  for (const ShapeStep& step : steps) {
    const float s = Primitive(step, p);
    switch (step.op) {
      case ShapeStep::Op::Add:
        d = std::max(d, s);
        break;
      case ShapeStep::Op::Subtract:
        d = std::min(d, -s);
        break;
      case ShapeStep::Op::Intersect:
        d = std::min(d, s);
        break;
    }
  }
  return d;
}

float Primitive(const ShapeStep& step, glm::vec2 p) {
  const auto& v = step.values;
  using P = ShapeStep::Primitive;
  switch (step.primitive) {
    case P::Ellipse:
      return Ellipse(p, {v[0], v[1]}, {v[2], v[3]});
    case P::Box:
      return Box(p, {v[0], v[1]}, {v[2], v[3]}, v[4]);
    case P::Capsule:
      return Capsule(p, {v[0], v[1]}, {v[2], v[3]}, v[4]);
    case P::Above:
      return p.y - v[0];
    case P::Below:
      return v[0] - p.y;
    case P::Face:
      return Ellipse(p, head_frame::kFaceCentre, head_frame::kFaceRadii);
    case P::Head:
      return Ellipse(p, head_frame::kHeadCentre, head_frame::kHeadRadii);
    case P::Neck:
      return Box(p, {0.5f - head_frame::kNeckHalfWidth, kBelowFrame},
                 {0.5f + head_frame::kNeckHalfWidth, head_frame::kNeckTop}, kNeckRound);
    // A group starts from an empty shape of its own, so its subtractions cannot cut into the steps
    // before it.
    case P::Group:
      return Steps(step.group, p);
  }
  return kNothing;
}

}  // namespace

// Only a reference to the description is kept, so it must outlive the HairShape.
HairShape::HairShape(const ShapeDescription& description, int pictureSize, uint32_t seed)
    : description_(description), size_(static_cast<float>(pictureSize)), seed_(seed) {}

float HairShape::Distance(int x, int y) const {
  return Distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

float HairShape::Distance(glm::vec2 pixel) const {
  float d = Steps(description_.steps, pixel / size_) * size_;
  if (description_.bumpsPx > 0.0f) {
    const glm::vec2 cell = pixel / description_.bumpCellPx;
    // Maps noise of 0..1 to -1..1: with bumpsPx = 3, a value of 0.5 leaves the outline alone and 1
    // pushes it out by 3 pixels.
    d += description_.bumpsPx * (2.0f * noise::Value(seed_, cell.x, cell.y) - 1.0f);
  }
  return d;
}
