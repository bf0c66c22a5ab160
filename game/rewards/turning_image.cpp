/*
 * Rotates points of a flat plane in space and keeps only their x and y, so a turn shows as a turn
 * and a tilt as foreshortening. The picture's corners and the segments' positions pass through the
 * same projection, which keeps the two in step.
 */
#include "game/rewards/turning_image.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

glm::vec2 TurnedOnScreen(const engine::Transform& transform, glm::vec2 fromCentre) {
  // A tip of 60 degrees about x takes (0, 100) to (0, 50, 86.6), which shows as (0, 50).
  const glm::vec3 turned = transform.rotation() * glm::vec3(fromCentre, 0.0f);
  return {turned.x, turned.y};
}

void TurningImage::PopulateMesh(engine::DrawItem& item, float /*pixelsPerUnit*/) {
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  const auto area = rect->WorldRect();
  const glm::vec2 centre = area.center();
  const glm::vec2 half(area.width * 0.5f, area.height * 0.5f);
  glm::vec2 uvMin{0.0f}, uvMax{1.0f};
  if (sprite) {
    item.texture = sprite->texture();
    uvMin = sprite->uvMin();
    uvMax = sprite->uvMax();
  }
  const glm::vec2 offsets[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  glm::vec3 corners[4];
  // Each offset is rotated before the centre is added; rotating the sum would swing the picture
  // about the origin.
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(centre + TurnedOnScreen(*rect, offsets[i]), 0.0f);
  const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  item.AddQuad(corners, uvs, EffectiveColor().ToColor32());
}

void WheelSegmentsLayout::LayOut() {
  engine::Transform* holder = transform();
  const auto& children = holder->children();
  if (children.empty()) return;
  const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    auto* rect = dynamic_cast<engine::RectTransform*>(children[i]);
    // A skipped child still counts in step, so its place on the circle stays empty.
    if (!rect) continue;
    const float angle = step * static_cast<float>(i);
    // With four children, i = 1 gives a quarter turn and (-_radius, 0), the left side.
    const glm::vec2 upright(-std::sin(angle) * _radius, std::cos(angle) * _radius);
    rect->anchoredPosition = TurnedOnScreen(*holder, upright);
  }
}
