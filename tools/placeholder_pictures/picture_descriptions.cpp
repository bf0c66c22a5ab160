#include "picture_descriptions.h"

#include <cmath>

namespace {

constexpr float kCentreX = 0.5f;
constexpr float kCentreY = 0.4f;
constexpr float kRadiusX = 0.45f;

}  // namespace

bool HairShape::Contains(float x, float y) const {
  const float dx = (x - kCentreX) / kRadiusX;
  const float dy = (y - kCentreY) / radiusY;
  return dx * dx + dy * dy <= 1.0f && y >= minY && std::fabs(x - kCentreX) <= halfWidth;
}

// Every ordered shape lies inside its before shape (a cut only removes hair), except for the
// hair-extension heads, whose ordered look is longer than what they come with.
const std::vector<HairStyleDescription>& HairStyles() {
  static const std::vector<HairStyleDescription> styles{
      {"Bob", {0.36f, 0.22f, 0.12f}, {0.58f, 0.20f, 0.50f}, {0.50f, 0.30f, 0.50f}},
      {"Buzz", {0.15f, 0.12f, 0.10f}, {0.55f, 0.35f, 0.50f}, {0.46f, 0.42f, 0.50f}},
      {"Fringe", {0.55f, 0.35f, 0.15f}, {0.56f, 0.25f, 0.50f}, {0.50f, 0.32f, 0.45f}},
      {"Quiff", {0.25f, 0.18f, 0.10f}, {0.60f, 0.30f, 0.50f}, {0.58f, 0.40f, 0.30f}},
      {"Mohawk", {0.10f, 0.10f, 0.12f}, {0.58f, 0.35f, 0.50f}, {0.56f, 0.40f, 0.10f}},
      {"Undercut", {0.45f, 0.30f, 0.20f}, {0.57f, 0.30f, 0.50f}, {0.55f, 0.55f, 0.50f}},
      {"Curly", {0.60f, 0.25f, 0.10f}, {0.62f, 0.22f, 0.50f}, {0.52f, 0.35f, 0.45f}},
      {"Ponytail", {0.85f, 0.65f, 0.30f}, {0.60f, 0.18f, 0.50f}, {0.52f, 0.38f, 0.40f}},
      {"ExtensionA", {0.50f, 0.30f, 0.55f}, {0.48f, 0.45f, 0.50f}, {0.62f, 0.15f, 0.50f}},
      {"ExtensionB", {0.80f, 0.55f, 0.20f}, {0.47f, 0.45f, 0.50f}, {0.64f, 0.10f, 0.50f}},
  };
  return styles;
}

const std::vector<IconDescription>& AccessoryIcons() {
  static const std::vector<IconDescription> icons{
      {"Icons/Accessories/Cap", {0.85f, 0.20f, 0.20f}},        {"Icons/Accessories/Glasses", {0.15f, 0.15f, 0.20f}},
      {"Icons/Accessories/Headphones", {0.20f, 0.45f, 0.85f}}, {"Icons/Accessories/Bow", {0.95f, 0.45f, 0.70f}},
      {"Icons/Accessories/Crown", {0.95f, 0.80f, 0.20f}},      {"Icons/Accessories/Flower", {0.55f, 0.85f, 0.35f}},
  };
  return icons;
}

const std::vector<IconDescription>& Beards() {
  static const std::vector<IconDescription> beards{
      {"Beards/Full", {0.30f, 0.20f, 0.12f}, 0.45f},
      {"Beards/Goatee", {0.25f, 0.17f, 0.10f}, 0.22f},
  };
  return beards;
}
