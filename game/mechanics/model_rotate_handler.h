#pragma once
// ModelRotateHandler: keeps a tool's model hovering on the head and turned towards it. Every
// frame while the model is shown (and, on a tool the finger moves, while the finger holds it):
//   depth     rays along +z from points around the model (pointsToCheck, started depthCheckOffset
//             in front of them) probe the head's collider (headLayer); over the head the model's
//             z moves towards the nearest hit plus overHeadDepthOffset, elsewhere towards the
//             head point's z plus defaultDepthOffset, by depthMoveDamping per second;
//   rotation  the model turns towards head + headOffset (world up kept up) by rotationDamping per
//             second, or towards the fixed defaultRotation while that direction lies within the
//             cone of cosine defaultRotationThreshold around +z.
// A lifted tool takes its model along out of sight: settling the model's depth then would bring
// it back into view where the finger left.
//
// Lifetime: the model is held by weak reference; without one the handler does nothing.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Transform;
}

class ModelRotateHandler : public engine::Behaviour {
 public:
  // --- scene content (the tool template)
  glm::vec3 headOffset{0.0f};  // added to the head point the model turns to
  bool useHeadCollider = true;
  float defaultDepthOffset = 0.0f;
  float overHeadDepthOffset = 0.0f;
  float depthCheckOffset = 0.0f;          // how far in front of each probe point its ray starts
  float defaultRotationThreshold = 1.0f;  // a cosine
  float rotationDamping = 0.0f;           // per second
  glm::vec3 defaultRotation{0.0f};        // Euler angles, degrees
  float depthMoveDamping = 0.0f;          // per second
  engine::LayerMask headLayer;
  std::vector<glm::vec3> pointsToCheck;  // offsets around the model: the depth probes
  engine::Ref<engine::Transform> model;
  glm::vec3 head{0.0f};  // the head point

  // --- state
  bool modelEnabled = true;
  bool overHead = false;  // the last depth probe hit the head

  // Shows or hides the model.
  void SetModelActive(bool state);

  // --- steps, each run by Update (public for tests)
  void UpdateDepth(float deltaTime);
  void UpdateRotation(float deltaTime);

  void Update() override;
};

// The rotation whose forward (+z) looks along `direction` with `up` as near up as it can be.
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = {0.0f, 1.0f, 0.0f});
