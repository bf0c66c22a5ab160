/*
 * Copies each value raised by SceneController::Blocker to the canvas's enabled flag and logs it.
 * Awake and OnDestroy must name the same handler, or the static event would keep calling a
 * destroyed object.
 */
#include "game/ui/invoke_block_raycast.h"

#include "engine/base/log.h"
#include "game/framework/scene_controller.h"

void InvokeBlockRaycast::Awake() { SceneController::Blocker.Add(this, &InvokeBlockRaycast::SetBlocker); }

void InvokeBlockRaycast::OnDestroy() { SceneController::Blocker.Remove(this, &InvokeBlockRaycast::SetBlocker); }

void InvokeBlockRaycast::SetBlocker(bool value) {
  engine::Log::Info(std::string("invoked ") + (value ? "True" : "False"));
  if (engine::Canvas* canvas = _raycastBlocker.get()) canvas->enabled(value);
}
