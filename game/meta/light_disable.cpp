/*
 * Watches the shared metaOpen flag and starts one delayed switch per change; _once remembers the
 * last state requested, so later frames don't start the routine again.
 */
#include "game/meta/light_disable.h"

#include "game/framework/scene_controller.h"

void LightDisable::LateUpdate() {
  if (SceneController::metaOpen && _once) {
    _once = false;
    StartCoroutine(SwitchLater(false));
  } else if (!SceneController::metaOpen && !_once) {
    _once = true;
    StartCoroutine(SwitchLater(true));
  }
}

engine::Routine LightDisable::SwitchLater(bool on) {
  for (int frame = 0; frame < kFramesBeforeSwitch; ++frame) co_await engine::NextFrame{};
  if (engine::GameObject* light = _Light.get()) light->SetActive(on);
}
