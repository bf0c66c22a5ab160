#pragma once
// Tells cheaply whether a transform may have moved in the world since it was last looked at: it
// keeps the local values of the transform and of every parent above it. Comparing them costs no
// matrix work, so the physics world can skip everything that stayed put.
//
// Only the current chain is ever dereferenced; the kept pointers are compared, never followed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {
class Transform;
}

namespace engine::detail {

class TransformStamp {
 public:
  // True when the chain and every local value are exactly as captured.
  bool Matches(const Transform& transform) const;
  void Capture(const Transform& transform);
  void Clear() { links_.clear(); }

 private:
  struct Link {
    const Transform* transform = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  std::vector<Link> links_;  // the transform first, then its parents
};

}  // namespace engine::detail
