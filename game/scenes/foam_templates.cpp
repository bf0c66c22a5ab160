#include "game/scenes/foam_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/collider.h"
#include "game/config/asset_refs.h"
#include "game/scenes/beard_layout.h"
#include "game/scenes/layers.h"
#include "game/scenes/tool_art.h"

namespace foam_templates {
namespace {

// Lasts until the razor takes it: longer than any stage.
constexpr float kFoamSeconds = 3600.0f;
// More blobs than any grid has cells.
constexpr int kFoamCapacity = 2000;
// A blob touched by the blade goes; a quick stroke sweeps the blade's way, a longer move is a
// finger put down elsewhere.
constexpr float kBladeTakesWholeBlob = 1.0f;
constexpr float kLongestStroke = 3.0f;  // world units in one frame
// Lather is not all one white: blobs take a shade between these.
const engine::Color kFoamWhite = engine::Color::white();
const engine::Color kFoamShade{0.90f, 0.93f, 0.96f, 1.0f};

engine::GameObject* BuildTarget(engine::Transform* parent) {
  engine::GameObject* target = engine::GameObject::Create(kFoamTargetName, parent);
  target->layer(layers::kFoamTarget);
  target->AddComponent<engine::SphereCollider>()->radius(beard_layout::kTargetRadius);
  return target;
}

engine::GameObject* BuildFoam(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(kFoamName, parent);
  object->layer(layers::kDefault);
  auto* foam = object->AddComponent<engine::ParticleSystem>();
  foam->main.playOnAwake = false;
  foam->main.looping = false;
  foam->main.startLifetime = kFoamSeconds;
  foam->main.startSpeed = 0.0f;
  foam->main.startSize = beard_layout::kFoamSize;
  foam->main.startColor = engine::Gradient{{{kFoamWhite, 0.0f}, {kFoamShade, 1.0f}}, {{1.0f, 0.0f}}};
  foam->main.simulationSpace = engine::ParticleSimulationSpace::World;
  foam->main.maxParticles = kFoamCapacity;
  foam->emission.enabled = false;
  foam->emission.rateOverTime = 0.0f;
  foam->shape.enabled = false;
  foam->killZones.enabled = true;
  foam->killZones.layers = layers::kRazorBladeMask;
  foam->killZones.radiusScale = kBladeTakesWholeBlob;
  foam->killZones.maxSweep = kLongestStroke;
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  if (auto picture = LoadPictureOrNull(tool_art::kFoam)) {
    picture->filterMode(engine::FilterMode::Bilinear);
    renderer->texture = std::move(picture);
  }
  return object;
}

}  // namespace

void RegisterFoamTemplates() {
  engine::Templates::Register(kFoamTargetName, BuildTarget);
  engine::Templates::Register(kFoamName, BuildFoam);
}

}  // namespace foam_templates
