#pragma once
// VFXController: the module that plays short pooled effects in one shared colour gradient.
//
//   SetVFX(position, type): walks the pool in order, giving each effect it passes the current
//     gradient, and takes the first free effect of the type; without one it makes one from the
//     first template of that type (under VFXPullHolder, at the end of the pool). The effect is
//     placed, shown, played and in use for its duration, then back at rest (VFX::ResetVFX). A
//     type without a template is logged as an error and the request dropped.
//   SetColor(gradient) / SetColor(colour): the shared gradient (the customer's hair, the dye),
//     applied to every pooled effect; effects already playing keep their particles' colours.
//   ModuleInit: the gradient starts as DefaultGradient; the pool is every VFX found under
//     VFXPullHolder, hidden.
// So a burst of requests makes as many effects of a type as are in use at once, and no more; the
// pool only grows.
//
// Lifetime: the pool holds its effects weakly; one destroyed by someone else is skipped and left
// out of the pool. The return routines run on this module's object and end with it; an effect's
// return is skipped when the effect is gone.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/graphics/color.h"
#include "game/effects/vfx.h"
#include "game/effects/vfx_types.h"
#include "game/framework/base_module.h"

class VFXController : public QUELM::BaseControllers::BaseModule {
 public:
  // One effect template: the registered template name and the type its copies serve.
  struct Template {
    VFXtypes::VFXTypes type;
    std::string name;  // warning: a template name registered by the scene builders
  };

  VFXController() : BaseModule("VFXController") {}

  // --- scene content
  engine::Ref<engine::Transform> VFXPullHolder;  // pooled effects live under it
  std::vector<Template> VFXs;                    // the first template of a type is used
  engine::Gradient DefaultGradient = engine::Gradient::Solid(engine::Color::white());

  // --- state
  std::vector<engine::Ref<VFX>> vfxPull;  // in creation order
  engine::Gradient currentGradient = DefaultGradient;

  // --- requests
  void SetVFX(glm::vec3 _position, VFXtypes::VFXTypes type);
  void SetColor(const engine::Gradient& gradient);
  void SetColor(engine::Color color);

  void ModuleInit() override;

 private:
  VFX* createVFXPool(VFXtypes::VFXTypes type);
  void Use(VFX& effect, glm::vec3 position);
  engine::Routine ReturnAfter(engine::Ref<VFX> effect, float seconds);
  void ApplyToPool();
};
