/*
 * Serves effect requests from a pool that is filled at ModuleInit and extended on demand. SetVFX
 * searches the pool, falls back to createVFXPool, and hands the chosen effect to Use, which starts
 * ReturnAfter to free it later. An effect's inUse flag carries its state between these steps: Use
 * sets it and ResetVFX clears it. ModuleInit has to run before requests, since it empties the
 * pool.
 */
#include "game/effects/vfx_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/framework/log_messager.h"

using QUELM::Logger::LogMessager;

void VFXController::ModuleInit() {
  currentGradient = DefaultGradient;
  BaseModule::ModuleInit();
  vfxPull.clear();
  engine::Transform* holder = VFXPullHolder.get();
  if (!holder) return;
  for (VFX* effect : holder->gameObject()->GetComponentsInChildren<VFX>(true)) {
    effect->gameObject()->SetActive(false);
    vfxPull.emplace_back(effect);
  }
}

void VFXController::SetColor(const engine::Gradient& gradient) {
  currentGradient = gradient;
  ApplyToPool();
}

void VFXController::SetColor(engine::Color color) {
  engine::Gradient gradient;
  gradient.colorKeys = {{color, 0.0f}};
  // Opacity is fixed at 1 here and is not taken from the colour's own alpha.
  gradient.alphaKeys = {{1.0f, 0.0f}};
  SetColor(gradient);
}

void VFXController::ApplyToPool() {
  for (const auto& effect : vfxPull)
    if (VFX* vfx = effect.get()) vfx->SetGradient(currentGradient);
}

void VFXController::SetVFX(glm::vec3 _position, VFXtypes::VFXTypes type) {
  // Effects destroyed by others leave the pool.
  vfxPull.erase(std::remove_if(vfxPull.begin(), vfxPull.end(), [](const engine::Ref<VFX>& effect) { return !effect; }),
                vfxPull.end());
  for (const auto& pooled : vfxPull) {
    // The purge above has just removed dead references, so this dereference needs no null check.
    VFX& effect = *pooled.get();
    effect.SetGradient(currentGradient);
    // With a pool of busy hair, free spray, free hair, a hair request passes the first two and
    // takes the third.
    if (effect.type != type || effect.inUse) continue;
    Use(effect, _position);
    return;
  }
  // The pool grows only after the loop has ended, because emplace_back could invalidate the loop's
  // iterators.
  if (VFX* made = createVFXPool(type)) {
    made->SetGradient(currentGradient);
    Use(*made, _position);
  }
}

VFX* VFXController::createVFXPool(VFXtypes::VFXTypes type) {
  const auto found = std::find_if(VFXs.begin(), VFXs.end(), [type](const Template& t) { return t.type == type; });
  if (found == VFXs.end()) {
    LogMessager::Push("VFXController has no effect template of type " + std::to_string(static_cast<int>(type)),
                      LogMessager::MessageType::Error);
    return nullptr;
  }
  engine::GameObject* copy = engine::Templates::Instantiate(found->name, VFXPullHolder.get());
  VFX* effect = copy ? copy->GetComponent<VFX>() : nullptr;
  if (!effect) {
    LogMessager::Push("VFXController: the effect template \"" + found->name + "\" has no VFX",
                      LogMessager::MessageType::Error);
    // A copy without a VFX never enters the pool, so nothing here would remove it later.
    if (copy) engine::Destroy(copy);
    return nullptr;
  }
  // The requested type overrides whatever the copy carries, so later searches for this type find
  // it.
  effect->type = type;
  copy->SetActive(false);
  vfxPull.emplace_back(effect);
  return effect;
}

// The effect is placed before it plays, so its particles start at the requested spot. The duration
// is read now; changing it later does not move this return.
void VFXController::Use(VFX& effect, glm::vec3 position) {
  effect.transform()->position(position);
  effect.inUse = true;
  effect.play();
  StartCoroutine(ReturnAfter(engine::Ref<VFX>(&effect), effect.duration));
}

engine::Routine VFXController::ReturnAfter(engine::Ref<VFX> effect, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (VFX* vfx = effect.get()) vfx->ResetVFX();
}
