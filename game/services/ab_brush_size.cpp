/*
 * A routine begun in Start polls the switches of ABTestingTriggers and applies them once. Both
 * targets are resolved only after the wait, and each is tested separately, so a missing icon does
 * not keep the trail from being resized.
 */
#include "game/services/ab_brush_size.h"

#include "game/mechanics/trail_controll.h"
#include "game/services/ab_testing_triggers.h"

void ABBrushSize::Start() { StartCoroutine(WaitForSwitch()); }

engine::Routine ABBrushSize::WaitForSwitch() {
  co_await engine::WaitUntil{[] { return ABTestingTriggers::initited; }};
  using Brush = ABTestingTriggers::BrushSizeData;
  if (Brush::brushSizeIcon == 0.0f) co_return;
  if (engine::Transform* icon = Image.get()) icon->localScale(glm::vec3(1.0f) * Brush::brushSizeIcon);
  if (TrailControll* trail = trailCotrol.get()) trail->SetBrushSize(Brush::brushSize * brushSizeUnit);
}
