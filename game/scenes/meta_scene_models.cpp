/*
 * Turns shop model names into scene objects and registers one template per furnishing, so a
 * furnishing can be created by its prefixed name. RegisterUpgradeTemplates stores a builder for
 * each listed name; running it makes a root with an UpgradeInstance, hangs the model under it with
 * its pulse, adds the puff and hands both effects to the instance. The models share one material,
 * made on first use and dropped through the static registry. Templates have to be registered
 * before a furnishing is asked for by name.
 */
#include "game/scenes/meta_scene_models.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/scene.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/obj_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "game/meta/upgrade_instance.h"
#include "game/scenes/layers.h"
#include "game/ui/tween_append_sequence.h"

namespace meta_scene {

namespace {

// --- the appearing pulse and puff of a built or previewed furnishing
constexpr float kPulseScale = 1.15f;
// The length of one half: growing takes 0.18 s and shrinking another 0.18 s, so a single pulse
// lasts 0.36 s.
constexpr float kPulseSeconds = 0.18f;
constexpr int kPulses = 1;
constexpr int kPuffParticles = 18;
constexpr float kPuffDuration = 0.5f;
constexpr float kPuffLifetime = 0.6f;
constexpr float kPuffSpeed = 2.5f;
constexpr float kPuffSize = 0.45f;
constexpr float kPuffRadius = 0.8f;
constexpr float kPuffHeight = 1.0f;
const engine::Color kPuffColour{1.0f, 1.0f, 1.0f, 0.85f};

// Every shop model is flat-coloured and closed: one lit material, back faces culled.
const std::shared_ptr<engine::Material>& ShopMaterial() {
  static std::shared_ptr<engine::Material> material;
  // Being a function-local static, this registers the callback once however often the material is
  // asked for. The callback only empties the pointer, so the check below makes a new material at
  // the next use.
  static const bool registered = engine::StaticRegistry::Register("meta_scene.ShopMaterial", [] { material.reset(); });
  (void)registered;
  if (!material) {
    material = engine::Material::Create("Shop/Lit");
    material->name = "Shop";
    material->lit(true);
    material->cullMode(engine::CullMode::Back);
  }
  return material;
}

// The root, the model and the puff all come through here, so no part of a furnishing ends up on a
// different layer from the rest.
engine::GameObject* Child(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->layer(layers::kMeta);
  return object;
}

engine::GameObject* BuildFurnishing(const std::string& model, engine::Transform* parent) {
  engine::GameObject* root = Child(kUpgradeTemplatePrefix + model, parent);
  auto* instance = root->AddComponent<UpgradeInstance>();
  // The pulse goes on the model, not on the root, so the scaling leaves the root and the puff
  // beside it untouched.
  engine::GameObject* shape = CreateShopModel(model, root->transform());
  auto* pulse = shape->AddComponent<TweenAppendSequence>();
  pulse->controlableByScript = true;
  // One pulse: up to kPulseScale and back (a yoyo's two halves).
  TweenAppendSequence::Animations up;
  up.animType = TweenAppendSequence::AnimTypes::scale;
  up.Ease = engine::Easing::Preset(engine::Ease::OutQuad);
  up.changeVector = glm::vec3(kPulseScale);
  up.duration = kPulseSeconds;
  up.loopType = engine::LoopType::Yoyo;
  // Growing and shrinking count as one loop each, so one pulse needs 2 * 1 = 2 loops; an odd
  // number would leave the furnishing enlarged.
  up.loopsAmoungt = 2 * kPulses;
  pulse->_animationsSequence = {{{up}}};
  instance->_appendSequence = pulse;

  engine::GameObject* puffObject = Child("Puff", root->transform());
  puffObject->transform()->localPosition({0.0f, kPuffHeight, 0.0f});
  auto* puff = puffObject->AddComponent<engine::ParticleSystem>();
  // The puff must not go off by itself when the furnishing appears; it is handed to the instance
  // below to be started from there.
  puff->main.playOnAwake = false;
  puff->main.looping = false;
  puff->main.duration = kPuffDuration;
  puff->main.startLifetime = kPuffLifetime;
  puff->main.startSpeed = kPuffSpeed;
  puff->main.startSize = kPuffSize;
  puff->main.startColor = engine::Gradient::Solid(kPuffColour);
  // With no steady emission, the single burst at time 0 is the only source: 18 particles at once.
  puff->emission.rateOverTime = 0.0f;
  puff->emission.bursts = {{0.0f, kPuffParticles}};
  puff->shape.shapeType = engine::ParticleShapeType::Circle;
  puff->shape.radius = kPuffRadius;
  puffObject->AddComponent<engine::ParticleSystemRenderer>()->renderShape = engine::ParticleRenderShape::Disc;
  instance->_poof = puff;
  return root;
}

}  // namespace

engine::GameObject* CreateShopModel(const std::string& model, engine::Transform* parent, glm::vec3 at,
                                    float yawDegrees) {
  engine::GameObject* object = Child(model, parent);
  object->transform()->localPosition(at);
  object->transform()->localRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
  auto mesh = engine::ObjMeshes::Load(kShopModelFolder + "/" + model);
  // A failed load still returns the placed object, only without mesh and renderer, so
  // BuildFurnishing can go on adding the pulse to it.
  if (!mesh) {
    engine::Log::Error(mesh.error());
    return object;
  }
  object->AddComponent<engine::MeshFilter>()->sharedMesh(mesh.value());
  object->AddComponent<engine::MeshRenderer>()->sharedMaterial(ShopMaterial());
  return object;
}

// Each name is used twice, as the model's file name and, after the prefix, as the template's name,
// so a new furnishing needs its entry here.
const std::vector<std::string>& FurnishingModels() {
  static const std::vector<std::string> models{
      "OldStool",
      "Crate",
      "Bucket",
      "WiltedPlant",
      "BarberChair_Classic",
      "BarberChair_Modern",
      "BarberChair_Royal",
      "Mirror_Round",
      "Mirror_Lights",
      "Mirror_Gold",
      "Towel_Sink",
      "Towel_Basin",
      "Towel_Spa",
      "Chair_Bench",
      "Chair_Sofa",
      "Chair_Armchairs",
      "Shelf_Wood",
      "Shelf_Metal",
      "Shelf_Cabinet",
      "Plant_Fern",
      "Plant_Cactus",
      "Plant_Tree",
      "Rug_Round",
      "Rug_Stripes",
      "Rug_Checker",
  };
  return models;
}

void RegisterUpgradeTemplates() {
  // The builder captures its own copy of the name, because it runs long after this loop has ended.
  for (const std::string& model : FurnishingModels())
    engine::Templates::Register(kUpgradeTemplatePrefix + model,
                                [model](engine::Transform* parent) { return BuildFurnishing(model, parent); });
}

}  // namespace meta_scene
