#include "game/mechanics/tool_controller.h"

#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "engine/base/static_registry.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/character.h"
#include "game/mechanics/i_spawn_on_move.h"
#include "game/mechanics/model_rotate_handler.h"
#include "game/mechanics/trail_controll.h"
#include "game/mechanics/trimm_events_manager.h"

namespace {

constexpr int kPrimaryButton = 0;
constexpr glm::vec3 kDepthAxis{0.0f, 0.0f, 1.0f};  // away from the viewer
// A move that is a whole number of steps up to float rounding still gets its last point.
constexpr float kStepTolerance = 1e-4f;

}  // namespace

bool ToolController::useTrimmerModel = true;
bool ToolController::canTrimm = true;

const bool ToolController::resetRegistered = engine::StaticRegistry::Register("game.ToolController", [] {
  useTrimmerModel = true;
  canTrimm = true;
});

// --- lifecycle

void ToolController::Awake() {
  (void)resetRegistered;
  toolTransform = transform();
  transform()->position(defaultPos);
}

void ToolController::Start() {
  transform()->position(defaultPos);
  // Found, never made: a tool outside the gameplay scene must not start a game of its own.
  gameManager = engine::FindObjectOfType<GameManager>();
  trailControll = GetComponent<TrailControll>();
  modelHandler = GetComponent<ModelRotateHandler>();
  if (ModelRotateHandler* handler = modelHandler.get()) handler->SetModelActive(useTrimmerModel);
  StartCoroutine(SpawnUpdate());
}

void ToolController::OnEnable() {
  // A finger still down from before the tool showed (a button press) must lift first.
  _untapped = !engine::Input::GetMouseButton(kPrimaryButton);
  underFinger = false;
  if (engine::Camera* core = CoreCamera()) core->Render();
}

void ToolController::Update() {
  if (controlable)
    ControllWithTp();
  else
    transform()->position(defaultPos);
}

// --- the finger

void ToolController::ControllWithTp() {
  const bool released = engine::Input::GetMouseButtonUp(kPrimaryButton);
  if (!_untapped) {
    if (!released) return;
    _untapped = true;
  }
  if (!once && released) {
    TrimmEventsManager::SetIdle();
    // From the finger's plane, not from where the tool stands: a tap lifts in the frame after its
    // press, when the tool is still behind the head, and pushing that back would show it.
    glm::vec3 lifted = transform()->position();
    lifted.z = TargetPos.z - kLiftedDistance;
    transform()->position(lifted);
    once = true;
    underFinger = false;
    return;
  }
  const bool pressed = engine::Input::GetMouseButtonDown(kPrimaryButton);
  if (!pressed && !engine::Input::GetMouseButton(kPrimaryButton)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const glm::vec2 pointer = engine::Input::mousePosition();
  TargetPos = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->nearClipPlane()});
  if (pressed) {
    transform()->position(TargetPos + kDepthAxis * kLiftedDistance);
    once = false;
    underFinger = false;
  } else {
    transform()->position(TargetPos);
    underFinger = true;
  }
}

// --- the spawn sweep

engine::Routine ToolController::SpawnUpdate() {
  _prevPos = _curPos = transform()->position();
  CoreCamera();
  while (true) {
    if (GameManager::playing) {
      _curPos = transform()->position();
      if (!_useSpawners) {
        _prevPos = _curPos;
      } else if (_curPos.x != _prevPos.x || _curPos.y != _prevPos.y) {
        SpawnAlongPath(glm::vec3(_curPos.x - _prevPos.x, _curPos.y - _prevPos.y, 0.0f));
        // After the spawns, so the mask shows this frame's trail (drawn before them, the last
        // stretch of every stroke would wait for the next move).
        if (engine::Camera* core = CoreCamera()) core->Render();
        _prevPos = _curPos;
      }
    }
    co_await engine::NextFrame{};
  }
}

void ToolController::SpawnAlongPath(glm::vec3 move) {
  if (!(spawnCheckStep > 0.0f)) {
    if (!reportedStep)
      QUELM::Logger::LogMessager::Push(gameObject()->name() +
                                           ": ToolController.spawnCheckStep must be greater than 0 (it is " +
                                           std::to_string(spawnCheckStep) + "); the tool spawns nothing",
                                       QUELM::Logger::LogMessager::MessageType::Error);
    reportedStep = true;
    return;
  }
  const float length = glm::length(move);
  const glm::vec3 along = move / length;
  const auto points = static_cast<int>(std::floor(length / spawnCheckStep + kStepTolerance)) + 1;
  for (int point = 0; point < points; ++point) {
    const glm::vec3 offset = along * (spawnCheckStep * static_cast<float>(point));
    for (const engine::Ref<engine::Component>& entry : spawners) {
      auto* spawner = dynamic_cast<ISpawnOnMove*>(entry.get());
      if (!spawner || (spawner->SpawnOnTrim() && !TrimmEventsManager::trimming)) continue;
      spawner->Spawn(offset, spawnCheckStep);
    }
  }
}

engine::Camera* ToolController::CoreCamera() {
  if (!coreCamera)
    if (Character* customer = engine::FindObjectOfType<Character>()) coreCamera = customer->CoreCamera();
  return coreCamera.get();
}

// --- calls from other parts

void ToolController::SetUseSpawners(bool value) {
  _useSpawners = value;
  canTrimm = value;
}

void ToolController::SetModelColor(const engine::Color& color) {
  if (engine::Renderer* model = modelRenderer.get()) model->material()->color(color);
}

void ToolController::resetTrail() {
  // Hidden tools count: the trail of an earlier stage is still in the mask when a later tool
  // without a trail (the razor) is out.
  if (TrailControll* trail = engine::FindObjectOfType<TrailControll>(true))
    trail->resetTrail();
  else
    TrailControll::ClearEmitters(TrailControll::kDefaultEmitterTag);
  // The mask follows at once: nothing else draws it on a level whose tools leave no trail.
  if (engine::Camera* core = CoreCamera()) core->Render();
}
