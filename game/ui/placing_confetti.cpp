/*
 * Converts two screen points to world positions on every enable, moves the emitters there and
 * replays their particles. Without a camera nothing is moved or restarted.
 */
#include "game/ui/placing_confetti.h"

#include "engine/core/input.h"
#include "engine/particles/particle_system.h"

namespace {

constexpr glm::vec3 kWorldRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

void Restart(engine::GameObject& emitter) {
  for (engine::ParticleSystem* system : emitter.GetComponentsInChildren<engine::ParticleSystem>()) {
    // Clearing removes particles left from the last showing, so Play begins from an empty system.
    system->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    system->Play();
  }
}

}  // namespace

glm::vec2 PlacingConfetti::LeftScreenPoint(int width, int height) {
  (void)width;
  // Screen y grows upwards and the division is whole: a height of 1920 gives 1920 - 384 = 1536.
  return {0.0f, static_cast<float>(height - height / kLeftFromTop)};
}

glm::vec2 PlacingConfetti::RightScreenPoint(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height - height / kRightFromTop)};
}

void PlacingConfetti::OnEnable() {
  const engine::Camera* view = camera.get();
  if (!view) return;
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  const float near = view->nearClipPlane();
  if (engine::GameObject* emitter = left.get()) {
    const glm::vec3 at = view->ScreenToWorldPoint(glm::vec3(LeftScreenPoint(width, height), near));
    // The point lies on the near plane; the shifts follow the world axes, not the camera's own.
    emitter->transform()->position(at - kWorldRight * offset + kWorldForward * kDeeper);
    Restart(*emitter);
  }
  if (engine::GameObject* emitter = right.get()) {
    const glm::vec3 at = view->ScreenToWorldPoint(glm::vec3(RightScreenPoint(width, height), near));
    emitter->transform()->position(at + kWorldRight * offset + kWorldForward * kDeeper);
    Restart(*emitter);
  }
}
