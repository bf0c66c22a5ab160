/*
 * Computes the head's outline and relief analytically from the shape's parameters. FaceHalfWidth
 * is the base: HalfWidth widens it with ears and neck, and Depth uses it to scale the dome and to
 * tell where the ears begin.
 */
#include "game/mechanics/head_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Softens the start and end of the ear's bulge.
constexpr float kEarProfileExponent = 0.6f;

float Gaussian(glm::vec2 offset, glm::vec2 radius) {
  const glm::vec2 d = offset / radius;
  return std::exp(-glm::dot(d, d));
}

}  // namespace

float HeadShape::FaceHalfWidth(float y) const {
  if (y <= -1.0f || y >= 1.0f) return 0.0f;
  // With roundness 2, y = 0.6 gives sqrt(1 - 0.36) = 0.8. Both halves give 1 at y = 0, so the
  // outline has no step there.
  if (y >= 0.0f) return std::pow(1.0f - std::pow(y, crownRoundness), 1.0f / crownRoundness);
  return std::sqrt(1.0f - y * y) * (1.0f + jawTaper * y);
}

float HeadShape::HalfWidth(float y) const {
  float width = FaceHalfWidth(y);
  if (y > earBottom && y < earTop) {
    const float t = (y - earBottom) / (earTop - earBottom);
    // The sine is 0 at the ear's ends and 1 halfway, where the default reach gives 1.16.
    width = std::max(width, 1.0f + earReach * std::pow(std::sin(std::numbers::pi_v<float> * t), kEarProfileExponent));
  }
  if (y <= neckTop && y >= neckBottom) width = std::max(width, NeckHalfWidth(y));
  return width;
}

float HeadShape::Depth(float x, float y) const {
  // A dome that reaches 0 on the face's outline and at the crown and the chin.
  const float faceWidth = FaceHalfWidth(y);
  float dome = 0.0f;
  if (faceWidth > 0.0f) {
    const float across = x / faceWidth;
    // Clamping at 0 keeps points just past the outline, which the mesh's slope sampling reaches,
    // from yielding NaN.
    dome = domeDepth * std::sqrt(std::max(0.0f, 1.0f - across * across)) * std::sqrt(std::max(0.0f, 1.0f - y * y));
  }
  float neck = 0.0f;
  if (y <= neckTop) {
    const float across = x / NeckHalfWidth(y);
    neck = neckDepth * std::sqrt(std::max(0.0f, 1.0f - across * across));
  }
  const float ear = std::fabs(x) > faceWidth && y > earBottom && y < earTop ? earDepth : 0.0f;
  return std::max({dome, neck, ear}) + noseHeight * Gaussian(glm::vec2(x, y) - noseCentre, noseRadius);
}
