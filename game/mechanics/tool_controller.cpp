#include "game/mechanics/tool_controller.h"

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

void ToolController::Awake() { transform()->position(defaultPos + glm::vec3(0.0f, 0.0f, -kLiftedDistance)); }

void ToolController::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec2 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButton(kPrimaryButton)) {
    TargetPos = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->nearClipPlane() + kNearPlaneMargin});
    transform()->position(TargetPos);
  } else {
    transform()->position(TargetPos + glm::vec3(0.0f, 0.0f, -kLiftedDistance));
  }
}
