#pragma once
// VFXController: the module that plays pooled visual effects in one shared colour gradient.
// Stand-in: it keeps the shared gradient and plays an effect by copying the template named for its
// kind at the position (the shipped scene names only the flying coins); the effect removes itself
// when it is over. The pool and the other effects are still to be built.
#include <map>
#include <string>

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
  void SetVFX(glm::vec3 position, VFXtypes::VFXTypes type);

  // Warning: template names (registered by the scene builders).
  std::map<VFXtypes::VFXTypes, std::string> effectTemplates;

  engine::Gradient DefaultGradient = engine::Gradient::Solid(engine::Color::white());
  engine::Gradient currentGradient = DefaultGradient;  // the gradient applied to effects
};
