#pragma once
// The effects that show in front of the windows, all on the interface-effects layer and seen by
// the interface-effects camera (an OverlayCamera drawn right after the windows' canvas): the
// result window's confetti, the stage announcements and the praise of the in-level window, and
// the flying coins' template that the effects module copies.
//
//   InterfaceEffects               CoinFlyTrigger
//     EffectsCamera                Camera, OverlayCamera (the gameplay camera's framing)
//     Confetti                     PlacingConfetti (hidden until the result's confetti routine)
//       Left, Right                the two emitters, placed at the screen's sides
//     Announcements/...            one burst per stage kind, and the praise sparkles
//   VFX_FlyingCoins (template)     ParticleSystem, CoinAnim, VFX (pooled by the effects module)
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "game/effects/vfx_types.h"

namespace scenes {

// Warning: the effects module copies this template by name (vfx_templates.h).
inline const std::string kFlyingCoinsTemplate = "VFX_FlyingCoins";

struct InterfaceEffects {
  engine::Camera* camera = nullptr;
  engine::GameObject* confetti = nullptr;
  engine::ParticleSystem* praise = nullptr;
  engine::ParticleSystem* haircut = nullptr;
  engine::ParticleSystem* paint = nullptr;
  engine::ParticleSystem* foam = nullptr;
  engine::ParticleSystem* shave = nullptr;
};

InterfaceEffects BuildInterfaceEffects(int overlayOrder);
// An object on the interface-effects layer (seen by the effects camera) under `parent`.
engine::GameObject* CreateEffectObject(const std::string& name, engine::Transform* parent);
// A one-shot burst of `count` pictures on such an object; it plays when told to.
engine::ParticleSystem* CreateBurst(engine::GameObject* object, const std::string& picture, int count, float lifetime,
                                    float speed, float size);
void RegisterInterfaceEffectTemplates();

}  // namespace scenes
