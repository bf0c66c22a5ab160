#pragma once
// The pooled effects' templates, one per kind, copied by the effects module (VFXController) under
// its pool holder. Hair puffs, sprays, plus-one marks and coin showers play in the world, seen by
// the gameplay camera; the flying coins play in front of the windows (interface_effects_builder.h).
//
//   VFX_Hair         VFX, ParticleSystem (paintable: the customer's colour), renderer
//   VFX_Spray        the same, a finer and faster mist (paintable)
//   VFX_PlusOne      VFX, ParticleSystem (a "+1" mark rising), renderer
//   VFX_CoinShower   VFX, ParticleSystem (coins falling), renderer
#include <vector>

#include "game/effects/vfx_controller.h"

namespace scenes {

// Every kind's template, flying coins included.
std::vector<VFXController::Template> EffectTemplates();
void RegisterEffectTemplates();

}  // namespace scenes
