/*
 * Ties a tool's spawners to a press-and-hold delay and shows the wait on a ring. Update turns
 * button edges into starting or stopping one coroutine, which runs the arc tween and finally
 * switches the spawners on. Awake has to come first, because it fetches the material that the arc
 * writes go through; without a material those writes are skipped, but the spawners are still
 * switched.
 */
#include "game/mechanics/indicator_logic.h"

#include "engine/core/input.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "game/level/level_result.h"
#include "game/mechanics/tool_controller.h"
#include "game/services/ab_testing_triggers.h"

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

void IndicatorLogic::Awake() {
  if (engine::SpriteRenderer* ring = SR.get()) _mat = ring->material();
  if (LevelResultData::isBonusLvl) {
    SetArc(kFullArc);
    return;
  }
  UseSpawners(false);
}

void IndicatorLogic::Update() {
  if (ABTestingTriggers::UseDelay && !LevelResultData::isBonusLvl) {
    // The release is tested first, so a press and a release seen in the same frame leave the
    // spawners off.
    if (engine::Input::GetMouseButtonUp(kPrimaryButton)) {
      UseSpawners(false);
      SetArc(kFullArc);
      if (_routine) StopCoroutine(_routine);
      _routine = {};
    } else if (engine::Input::GetMouseButtonDown(kPrimaryButton)) {
      if (_routine) StopCoroutine(_routine);
      _routine = StartCoroutine(delayBeforeTrimm());
    }
  } else if (_once) {
    UseSpawners(true);
    SetArc(kFullArc);
    // The flag stays set while the delay branch runs, so turning the switch off later still gets
    // this one enabling pass.
    _once = false;
  }
}

engine::Routine IndicatorLogic::delayBeforeTrimm() {
  SetArc(kFullArc);
  _seq.Kill();
  // The tween may outlast the routine, so it holds the material weakly and must not extend its
  // life.
  std::weak_ptr<engine::Material> ring = _mat;
  // With _delay at 2, half a second in gives 360 * (1 - 0.5 / 2) = 270 degrees.
  _seq = engine::Tween::FromTo(
             [ring](float degrees) {
               if (auto material = ring.lock()) material->SetInt(arc, static_cast<int>(degrees));
             },
             static_cast<float>(kFullArc), 0.0f, _delay)
             .SetEase(engine::Ease::Linear)
             .SetTarget(this);
  co_await engine::WaitForSeconds{_delay};
  _seq.Kill();
  SetArc(kFullArc);
  UseSpawners(true);
}

int IndicatorLogic::Arc() const { return _mat ? _mat->GetInt(arc, kFullArc) : kFullArc; }

void IndicatorLogic::SetArc(int degrees) {
  if (_mat) _mat->SetInt(arc, degrees);
}

void IndicatorLogic::UseSpawners(bool on) {
  if (ToolController* tool = _toolController.get()) tool->SetUseSpawners(on);
}
