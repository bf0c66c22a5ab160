#pragma once
// A half line from an origin along a unit direction, as cast from a camera through a screen point.
#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Ray() = default;
  Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(glm::normalize(d)) {}
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
