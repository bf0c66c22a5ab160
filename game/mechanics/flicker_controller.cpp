/*
 * Runs a timer that decides when the hair material's glow value is tweened. A new material raises
 * flickering, and the next update during play turns that flag into a tween and selects the idle
 * delay. Trimming keeps restarting the timer and selects the other delay; once passedTime exceeds
 * the chosen delay, flickering is raised again for the following update.
 */
#include "game/mechanics/flicker_controller.h"

#include "engine/base/static_registry.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "game/framework/game_manager.h"
#include "game/level/level.h"
#include "game/mechanics/trimm_events_manager.h"

bool FlickerController::shouldFlicker = true;
const bool FlickerController::resetRegistered =
    engine::StaticRegistry::Register("game.FlickerController", [] { shouldFlicker = true; });

void FlickerController::ModuleInit() {
  (void)resetRegistered;
  BaseModule::ModuleInit();
  Level::OnCharacterChanged.Add(this, &FlickerController::AsignMaterial);
}

void FlickerController::AsignMaterial(std::shared_ptr<engine::Material> material) {
  shouldFlicker = true;
  seq.Kill();
  trimerableMaterial = std::move(material);
  if (trimerableMaterial) trimerableMaterial->SetColor(HairComposers::kFlickerColor, EmissionColor);
  flickering = true;
}

void FlickerController::ModuleUpdate() {
  if (!shouldFlicker || !GameManager::playing) return;
  if (flickering) {
    useDelay = delayBetweenDlickerNotTrimming;
    StartFlicker();
  }
  // With a delay of 1, the flag rises once more than a second has built up from the last trimming
  // frame; a flicker already running is left to finish.
  if (TrimmEventsManager::trimming) {
    passedTime = 0.0f;
    useDelay = delayBetweenFlickerAfterTrimmed;
  }
  passedTime += engine::Time::deltaTime();
  if (passedTime > useDelay) {
    passedTime = 0.0f;
    flickering = true;
  }
}

void FlickerController::StartFlicker() {
  flickering = false;
  seq.Kill();
  if (!trimerableMaterial) return;
  // The tween's callbacks capture this weak pointer and a copy of the name, so a running flicker
  // does not keep a replaced material alive.
  std::weak_ptr<engine::Material> weak = trimerableMaterial;
  const std::string property = flikerControlName;
  seq = engine::Tween::To(
            [weak, property] {
              auto material = weak.lock();
              return material ? material->GetFloat(property, 0.0f) : 0.0f;
            },
            [weak, property](float value) {
              if (auto material = weak.lock()) material->SetFloat(property, value);
            },
            1.0f, flickerSpeed)
            .SetEase(flickerCurve)
            .OnComplete([weak, property] {
              if (auto material = weak.lock()) material->SetFloat(property, 0.0f);
            })
            .SetTarget(this);
}
