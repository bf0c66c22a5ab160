/*
 * Spaces the holder's children evenly on a circle and turns that circle by the disc's local
 * rotation. Only anchored positions are written, so the children's own rotation is left alone.
 */
#include "game/rewards/wheel_segments_layout.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void WheelSegmentsLayout::LayOut() {
  const auto& children = transform()->children();
  if (children.empty()) return;
  // Without a disc this is the identity rotation, w first, and child 0 sits at the top.
  const glm::quat turn = _disc ? _disc->localRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    auto* rect = dynamic_cast<engine::RectTransform*>(children[i]);
    if (!rect) continue;
    const float angle = step * static_cast<float>(i);
    const glm::vec3 upright(-std::sin(angle) * _radius, std::cos(angle) * _radius, 0.0f);
    const glm::vec3 turned = turn * upright;
    // Dropping z flattens the point back into the holder's plane.
    rect->anchoredPosition = {turned.x, turned.y};
  }
}
