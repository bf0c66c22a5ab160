/*
 * Eases a model's depth and rotation towards targets found anew each frame. Update decides whether
 * the model may move, then UpdateDepth probes for the surface and shifts z, and UpdateRotation
 * aims from the position that results. The two steps share the model's transform, so their order
 * matters.
 */
#include "game/mechanics/model_rotate_handler.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/mechanics/tool_controller.h"

namespace {
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kParallel = 1e-6f;
}  // namespace

// Crosses up with forward for the right axis, then forward with right for the true up, and uses
// the three as matrix columns. Direction (0, 0, 1) with up (0, 1, 0) gives right (1, 0, 0), which
// is the identity.
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up) {
  const float length = glm::length(direction);
  if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 forward = direction / length;
  glm::vec3 right = glm::cross(up, forward);
  // When up and forward are parallel their cross product vanishes and cannot be normalized; for
  // forward (0, 1, 0) this substitute gives right (1, 0, 0).
  if (glm::length(right) < kParallel) right = glm::cross(glm::vec3(0.0f, 0.0f, -1.0f), forward);  // looking up or down
  right = glm::normalize(right);
  const glm::vec3 trueUp = glm::cross(forward, right);
  return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

void ModelRotateHandler::SetModelActive(bool state) {
  modelEnabled = state;
  if (engine::Transform* shown = model.get()) shown->gameObject()->SetActive(state);
}

void ModelRotateHandler::Update() {
  if (!modelEnabled || !model) return;
  const ToolController* tool = GetComponent<ToolController>();
  if (tool && tool->controlable && !tool->UnderFinger()) return;
  const float dt = engine::Time::deltaTime();
  // Depth goes first because the rotation is aimed from the model's new position.
  UpdateDepth(dt);
  UpdateRotation(dt);
}

void ModelRotateHandler::UpdateDepth(float deltaTime) {
  engine::Transform* shown = model.get();
  if (!shown) return;
  overHead = false;
  // The nearest hit of the probes (our head lies at positive depth, so the nearest is the least z).
  float nearest = std::numeric_limits<float>::infinity();
  const glm::vec3 at = shown->position();
  for (const glm::vec3& offset : pointsToCheck) {
    // Starting the ray in front of the probe point still finds a surface that lies up to
    // depthCheckOffset nearer than the model.
    const glm::vec3 origin = at + offset - kForward * depthCheckOffset;
    const engine::RaycastHit hit = engine::Physics::Raycast(origin, kForward, engine::Physics::kUnlimited, headLayer);
    if (!hit) continue;
    overHead = true;
    nearest = std::min(nearest, hit.point.z);
  }
  const float target = overHead && useHeadCollider ? nearest + overHeadDepthOffset : head.z + defaultDepthOffset;
  // The clamp stops a long frame from overshooting the target: a damping of 5 over 0.1 s covers
  // half the distance, and over 0.2 s or more all of it.
  const float t = std::clamp(depthMoveDamping * deltaTime, 0.0f, 1.0f);
  glm::vec3 position = shown->position();
  position.z += (target - position.z) * t;
  shown->position(position);
}

void ModelRotateHandler::UpdateRotation(float deltaTime) {
  engine::Transform* shown = model.get();
  if (!shown) return;
  const glm::vec3 towards = head + headOffset - shown->position();
  glm::quat aim = LookRotation(towards, kUp);
  const float length = glm::length(towards);
  // The dot product of two unit vectors is the cosine of their angle, so a higher threshold means
  // a narrower cone. A zero length is excluded before the division.
  if (length > 0.0f && glm::dot(towards / length, kForward) > defaultRotationThreshold)
    aim = glm::quat(glm::radians(defaultRotation));
  const float t = std::clamp(rotationDamping * deltaTime, 0.0f, 1.0f);
  shown->localRotation(glm::slerp(shown->rotation(), aim, t));
}
