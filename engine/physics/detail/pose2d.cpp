/*
 * Converts between 3D transforms and poses in the plane, and compares poses and maps with slack
 * for float noise. ReadPose and WritePose are the two directions.
 */
#include "engine/physics/detail/pose2d.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace engine::detail {
namespace {

// A transform that moved by less than this (relative) was not moved by game code.
constexpr float kPoseTolerance = 1e-5f;
constexpr float kShapeTolerance = 1e-4f;
constexpr float kTwoPi = 6.28318530718f;

// The slack is absolute near zero and grows with a: at tolerance 1e-5, a = 0 allows 0.00001 and a
// = 999 allows 0.01.
bool Near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance * (1.0f + std::abs(a)); }

}  // namespace

// remainder wraps to the nearest turn, so 3.1 and -3.1 differ by about -0.083, not 6.2.
float AngleDifference(float a, float b) { return std::remainder(a - b, kTwoPi); }

Pose2D ReadPose(const Transform& t) {
  glm::vec3 p = t.position();
  // The angle is the heading of the turned x axis once flattened onto the plane.
  glm::vec3 xAxis = t.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  return {{p.x, p.y}, std::atan2(xAxis.y, xAxis.x)};
}

void WritePose(Transform& t, const Pose2D& pose) {
  glm::vec3 p = t.position();
  t.position({pose.position.x, pose.position.y, p.z});
  // Only the missing turn is applied, multiplied on the left so that it acts about world z and
  // leaves tilt alone.
  float turn = AngleDifference(pose.angle, ReadPose(t).angle);
  if (turn != 0.0f) t.rotation(glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
}

bool Near(const Pose2D& a, const Pose2D& b) {
  return Near(a.position.x, b.position.x, kPoseTolerance) && Near(a.position.y, b.position.y, kPoseTolerance) &&
         std::abs(AngleDifference(a.angle, b.angle)) <= kPoseTolerance;
}

bool Near(const Affine2D& a, const Affine2D& b) {
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) {
      if (!Near(a.linear[c][r], b.linear[c][r], kShapeTolerance)) return false;
    }
    if (!Near(a.translation[c], b.translation[c], kShapeTolerance)) return false;
  }
  return true;
}

Affine2D WorldAffine(const Transform& t) {
  glm::mat4 m = t.localToWorldMatrix();
  return {glm::mat2(m[0].x, m[0].y, m[1].x, m[1].y), {m[3].x, m[3].y}};
}

Affine2D Relative(const Pose2D& pose, const Affine2D& world) {
  float c = std::cos(pose.angle), s = std::sin(pose.angle);
  glm::mat2 inverseRotation(c, -s, s, c);  // columns: the transpose of the rotation
  return {inverseRotation * world.linear, inverseRotation * (world.translation - pose.position)};
}

}  // namespace engine::detail
