#include "game/scenes/vfx_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "game/effects/vfx.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/interface_effects_builder.h"
#include "game/scenes/layers.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

using VFXtypes::VFXTypes;

// Warning: template names, copied by name by the effects module.
const std::string kHair = "VFX_Hair";
const std::string kSpray = "VFX_Spray";
const std::string kPlusOne = "VFX_PlusOne";
const std::string kCoinShower = "VFX_CoinShower";

// What one effect throws: a burst of particles of one picture.
struct Look {
  const std::string* picture;
  int count;
  float lifetime;  // seconds each particle lives
  float speed;     // world units per second
  float size;      // world units
  float radius;    // of the circle they start from
  float gravity;   // multiplies the engine's gravity (negative: they rise)
  bool paintable;  // coloured by the shared gradient
  engine::Color colour;
};

const Look kHairLook{&art_paths::kDot, 10, 0.45f, 1.6f, 0.09f, 0.08f, 0.6f, true, engine::Color::white()};
const Look kSprayLook{&art_paths::kDot, 18, 0.35f, 2.4f, 0.05f, 0.04f, 0.1f, true, engine::Color::white()};
// One "+1" per scrap, drifting up; the picture has its own colours.
const Look kPlusOneLook{&art_paths::kPlusOneMark, 1, 0.7f, 0.3f, 0.42f, 0.05f, -0.5f, false, engine::Color::white()};
const Look kCoinShowerLook{&art_paths::kCoinIcon, 14, 1.1f, 2.8f, 0.3f, 0.3f, 1.0f, false, engine::Color::white()};
// Each effect stays out a little longer than its particles live.
constexpr float kDurationMargin = 0.1f;

engine::GameObject* Effect(const std::string& name, VFXTypes type, const Look& look, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->layer(layers::kDefault);
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  system->main.looping = false;
  system->main.duration = look.lifetime;
  system->main.startLifetime = look.lifetime;
  system->main.startSpeed = look.speed;
  system->main.startSize = look.size;
  system->main.gravityModifier = look.gravity;
  system->main.startColor = engine::Gradient::Solid(look.colour);
  system->main.simulationSpace = engine::ParticleSimulationSpace::World;
  system->emission.rateOverTime = 0.0f;
  system->emission.bursts = {{0.0f, look.count}};
  system->shape.shapeType = engine::ParticleShapeType::Circle;
  system->shape.radius = look.radius;
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  if (auto sprite = LoadArt(*look.picture)) renderer->texture = sprite->texture();
  auto* vfx = object->AddComponent<VFX>();
  vfx->type = type;
  vfx->duration = look.lifetime + kDurationMargin;
  vfx->PS = {engine::Ref<engine::ParticleSystem>(system)};
  if (look.paintable) vfx->paintable = vfx->PS;
  return object;
}

}  // namespace

std::vector<VFXController::Template> EffectTemplates() {
  return {{VFXTypes::hair, kHair},
          {VFXTypes::spray, kSpray},
          {VFXTypes::plusOne, kPlusOne},
          {VFXTypes::coinShower, kCoinShower},
          {VFXTypes::flyingCoins, kFlyingCoinsTemplate}};
}

void RegisterEffectTemplates() {
  engine::Templates::Register(kHair, [](engine::Transform* p) { return Effect(kHair, VFXTypes::hair, kHairLook, p); });
  engine::Templates::Register(kSpray,
                              [](engine::Transform* p) { return Effect(kSpray, VFXTypes::spray, kSprayLook, p); });
  engine::Templates::Register(
      kPlusOne, [](engine::Transform* p) { return Effect(kPlusOne, VFXTypes::plusOne, kPlusOneLook, p); });
  engine::Templates::Register(
      kCoinShower, [](engine::Transform* p) { return Effect(kCoinShower, VFXTypes::coinShower, kCoinShowerLook, p); });
}

}  // namespace scenes
