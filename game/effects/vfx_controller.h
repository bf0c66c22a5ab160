#pragma once
// VFXController: the module that plays pooled visual effects in one shared colour gradient.
// Stand-in: it keeps the shared gradient; the pool and playing effects are still to be built.
#include "engine/graphics/color.h"
#include "game/framework/base_module.h"

class VFXController : public QUELM::BaseControllers::BaseModule {
 public:
  VFXController() : BaseModule("VFXController") {}

  // --- shared colour
  // Called when a customer is dressed, with the customer's hair colours.
  void SetColor(const engine::Gradient& gradient) { currentGradient = gradient; }

  engine::Gradient DefaultGradient = engine::Gradient::Solid(engine::Color::white());
  engine::Gradient currentGradient = DefaultGradient;  // the gradient applied to effects
};
