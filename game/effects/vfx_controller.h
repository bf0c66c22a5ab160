#pragma once
// VFXController: the module that plays pooled visual effects in one shared colour gradient.
// Stand-in: it keeps the shared gradient and takes requests; the pool and playing effects are
// still to be built.
#include <glm/glm.hpp>

#include "engine/graphics/color.h"
#include "game/effects/vfx_types.h"
#include "game/framework/base_module.h"

class VFXController : public QUELM::BaseControllers::BaseModule {
 public:
  VFXController() : BaseModule("VFXController") {}

  // --- shared colour
  // Called when a customer is dressed, with the customer's hair colours.
  void SetColor(const engine::Gradient& gradient) { currentGradient = gradient; }

  // --- requests
  // Plays an effect of `type` at a world position.
  void SetVFX(glm::vec3 /*position*/, VFXtypes::VFXTypes /*type*/) {}

  engine::Gradient DefaultGradient = engine::Gradient::Solid(engine::Color::white());
  engine::Gradient currentGradient = DefaultGradient;  // the gradient applied to effects
};
