#pragma once
// Poses and maps in the plane, and how the 2D physics world reads and writes transforms
// (engine-internal). A transform's pose is its world x, y and its turn about z.
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace engine::detail {

// Position and angle (radians) in the plane.
struct Pose2D {
  glm::vec2 position{0.0f};
  float angle = 0.0f;
};

// A 2D affine map: linear part then translation.
struct Affine2D {
  glm::mat2 linear{1.0f};
  glm::vec2 translation{0.0f};
  glm::vec2 Apply(glm::vec2 p) const { return linear * p + translation; }
};

// --- transforms
Pose2D ReadPose(const Transform& t);
// Sets x, y and the turn about z; keeps the transform's z and any tilt out of the plane.
void WritePose(Transform& t, const Pose2D& pose);
// The transform's local-to-world map, flattened onto the plane.
Affine2D WorldAffine(const Transform& t);
// A world map seen from the frame of a body at pose.
Affine2D Relative(const Pose2D& pose, const Affine2D& world);

// --- comparison: equal but for float noise
float AngleDifference(float a, float b);
bool Near(const Pose2D& a, const Pose2D& b);
bool Near(const Affine2D& a, const Affine2D& b);

}  // namespace engine::detail
