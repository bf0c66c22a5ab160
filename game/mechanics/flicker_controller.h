#pragma once
// FlickerController: the module that makes the customer's hair glow for a moment as a hint to
// cut: once as soon as play runs with a new customer, again delayBetweenFlickerAfterTrimmed
// seconds after the last cut, and then every delayBetweenDlickerNotTrimming seconds while nothing
// is cut. A flicker tweens the hair material's float flikerControlName from its value to 1 over
// flickerSpeed seconds eased by flickerCurve (a bump: up and back down), then sets it to 0; the
// hair composers turn that value into a glow of EmissionColor (hair_composers.h).
//
// Mends of the design: the glow's colour goes to its own property (HairComposers::kFlickerColor),
// since the material's main colour tints the hair in this engine; a flicker that starts while
// one still runs replaces it rather than both writing the value.
//
// Lifetime: subscribed to Level::OnCharacterChanged from its initialisation for as long as it
// lives (the event skips it once it is freed). The material is shared with the customer's hair
// renderer; the tween targets this module and holds the material weakly. shouldFlicker is reset
// between tests (static registry).
#include <memory>
#include <string>

#include "engine/graphics/color.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "game/framework/base_module.h"
#include "game/mechanics/hair_composers.h"

namespace engine {
class Material;
}

class FlickerController : public QUELM::BaseControllers::BaseModule {
 public:
  FlickerController() : BaseModule("FlickerController") {}

  // --- scene content
  std::string flikerControlName = HairComposers::kFlicker;
  engine::AnimationCurve flickerCurve;  // eased progress of one flicker
  float flickerSpeed = 2.0f;            // seconds of one flicker
  float delayBetweenFlickerAfterTrimmed = 1.0f;
  float delayBetweenDlickerNotTrimming = 0.0f;
  engine::Color EmissionColor = engine::Color::white();

  // --- state
  std::shared_ptr<engine::Material> trimerableMaterial;  // the customer's hair material
  bool flickering = false;
  float useDelay = 0.0f;
  float passedTime = 0.0f;
  engine::Tween seq;
  static bool shouldFlicker;

  // A new customer's hair material.
  void AsignMaterial(std::shared_ptr<engine::Material> material);

  // --- module operations
  void ModuleInit() override;
  void ModuleUpdate() override;

 private:
  void StartFlicker();
  static const bool resetRegistered;
};
