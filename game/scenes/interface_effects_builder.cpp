/*
 * Builds the particle effects that play over the interface: confetti from both sides, puffs of
 * tool icons, sparkles of praise and a template for flying coins. BuildInterfaceEffects makes one
 * root with its own overlay camera and hands back pointers to the camera, the confetti object and
 * the burst systems, which other code then starts. The objects share one layer, which is how the
 * camera picks them out. Flying coins are not built with the rest: their builder is registered as
 * a template and runs when an instance is asked for.
 */
#include "game/scenes/interface_effects_builder.h"

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/ui/overlay_camera.h"
#include "game/effects/vfx.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/layers.h"
#include "game/scenes/ui_content.h"
#include "game/ui/coin_anim.h"
#include "game/ui/coin_fly_trigger.h"
#include "game/ui/confetti_cannon.h"
#include "game/ui/placing_confetti.h"

namespace scenes {
namespace {

using engine::Color;
using glm::vec3;

// --- confetti: two cannons at the screen's sides, throwing up and in. They sit high (a fifth and
// a seventh of the height from the top), so they throw mostly sideways and not hard: the pieces
// arc over the window and drift down across it instead of leaving by the top.
constexpr float kConfettiOffset = 0.3f;      // world units beyond the screen's edge
constexpr float kCannonTurnDegrees = 62.0f;  // from straight up towards the screen's middle
constexpr float kConfettiSpread = 28.0f;     // degrees either side of that
constexpr int kConfettiPieces = 110;
constexpr float kConfettiThrowSeconds = 0.4f;
constexpr float kConfettiSlowest = 1.6f;
constexpr float kConfettiFastest = 5.2f;
constexpr float kConfettiLifetime = 5.0f;
constexpr float kConfettiSize = 0.16f;
constexpr float kConfettiGravity = 0.2f;
const std::vector<Color> kConfettiColours{{0.96f, 0.36f, 0.44f, 1.0f}, {1.00f, 0.78f, 0.16f, 1.0f},
                                          {0.35f, 0.65f, 0.95f, 1.0f}, {0.42f, 0.80f, 0.37f, 1.0f},
                                          {0.70f, 0.45f, 0.92f, 1.0f}, {1.00f, 1.00f, 1.00f, 1.0f}};

// --- announcements: a puff of the stage's icons at the top of the screen
constexpr vec3 kAnnouncementAt{0.0f, 3.6f, 12.0f};  // just under the stage panel
constexpr int kAnnouncementIcons = 7;
// A short pop around the stage panel: further or longer, the badges drift over the customer's face
// while the player starts the stage.
constexpr float kAnnouncementLifetime = 0.7f;
// Speed times lifetime sets the reach: 0.8 x 0.7 is about 0.56 units before gravity, on top of the
// start circle's radius of 0.2. Change the two together to keep the pop tight.
constexpr float kAnnouncementSpeed = 0.8f;
constexpr float kAnnouncementSize = 0.55f;
constexpr float kAnnouncementRadius = 0.2f;
constexpr float kAnnouncementGravity = 0.1f;
// --- praise: sparkles over the customer's head
constexpr vec3 kPraiseAt{0.0f, 2.2f, 12.0f};
constexpr int kPraiseSparkles = 14;
constexpr float kPraiseLifetime = 0.8f;
// Sparkles go much further than the icons: 2.6 x 0.8 is about 2.1 units.
constexpr float kPraiseSpeed = 2.6f;
constexpr float kPraiseSize = 0.35f;
const Color kPraiseColour{1.0f, 0.90f, 0.45f, 1.0f};

// --- flying coins
constexpr float kCoinSize = 0.34f;
// The pool takes the effect back after this; the longest burst with its flight is shorter.
constexpr float kFlyingCoinsSeconds = 3.0f;
constexpr int kCoinsPerCycleLeast = 1;
constexpr int kCoinsPerCycleMost = 2;
constexpr float kCoinCycleSeconds = 0.06f;
constexpr float kCoinFlightSpeed = 8.0f;
constexpr float kCoinSpread = 0.5f;

// Colours drawn evenly, each one whole: keys in pairs, a colour held across its share.
engine::Gradient Stepped(const std::vector<Color>& colours) {
  engine::Gradient gradient;
  const float share = 1.0f / static_cast<float>(colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    gradient.colorKeys.push_back({colours[i], static_cast<float>(i) * share});
    // Stopping just short of the next colour's key keeps the blend between neighbours to a sliver.
    // With six colours a share is about 0.1667, so the second colour holds from 0.1667 to 0.3332
    // and the third starts at 0.3333.
    gradient.colorKeys.push_back({colours[i], (static_cast<float>(i) + 0.999f) * share});
  }
  gradient.alphaKeys = {{1.0f, 0.0f}};
  return gradient;
}

engine::ParticleSystem* Announcement(const std::string& name, engine::Transform* parent, const std::string& icon) {
  engine::GameObject* object = CreateEffectObject(name, parent);
  object->transform()->localPosition(kAnnouncementAt);
  engine::ParticleSystem* system =
      CreateBurst(object, icon, kAnnouncementIcons, kAnnouncementLifetime, kAnnouncementSpeed, kAnnouncementSize);
  // CreateBurst leaves gravity alone, so it is set here for the icons only; the praise sparkles
  // keep the particle system's default.
  system->main.gravityModifier = kAnnouncementGravity;
  return system;
}

// Sets up the look of the pieces on the particle system and the throw itself (count, time, speeds,
// spread) on the cannon component. The object is only turned here, not placed.
engine::GameObject* ConfettiCannon(const std::string& name, engine::Transform* parent, float turnDegrees) {
  engine::GameObject* object = CreateEffectObject(name, parent);
  object->transform()->localEulerAngles({0.0f, 0.0f, turnDegrees});
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  system->main.looping = false;
  system->main.startLifetime = kConfettiLifetime;
  system->main.startSize = kConfettiSize;
  system->main.gravityModifier = kConfettiGravity;
  system->main.simulationSpace = engine::ParticleSimulationSpace::World;
  system->main.startColor = Stepped(kConfettiColours);
  system->emission.enabled = false;  // the cannon throws
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  // If the picture does not load, the effect is still built and the renderer keeps the texture it
  // started with. The coins and bursts do the same.
  if (auto sprite = LoadArt(art_paths::kConfettiPiece)) renderer->texture = sprite->texture();
  // The leading :: is needed: inside this namespace the plain name means this builder function,
  // not the component class.
  auto* cannon = object->AddComponent<::ConfettiCannon>();
  cannon->particles = system;
  cannon->count = kConfettiPieces;
  cannon->seconds = kConfettiThrowSeconds;
  cannon->minSpeed = kConfettiSlowest;
  cannon->maxSpeed = kConfettiFastest;
  cannon->spreadDegrees = kConfettiSpread;
  return object;
}

// The particle system has neither a rate nor bursts of its own, so the coins come from CoinAnim,
// which gets the cycle settings. Speed and spread go to both from the same constants, so the two
// cannot drift apart.
engine::GameObject* BuildFlyingCoins(engine::Transform* parent) {
  engine::GameObject* object = CreateEffectObject(kFlyingCoinsTemplate, parent);
  auto* coins = object->AddComponent<engine::ParticleSystem>();
  coins->main.playOnAwake = false;
  coins->main.looping = false;
  coins->main.startSize = kCoinSize;
  coins->main.startSpeed = kCoinFlightSpeed;
  coins->main.simulationSpace = engine::ParticleSimulationSpace::World;
  coins->emission.rateOverTime = 0.0f;
  coins->shape.shapeType = engine::ParticleShapeType::Circle;
  coins->shape.radius = kCoinSpread;
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  if (auto sprite = LoadArt(art_paths::kCoinIcon)) renderer->texture = sprite->texture();
  auto* anim = object->AddComponent<CoinAnim>();
  anim->_coins = coins;
  anim->burst.minCount = kCoinsPerCycleLeast;
  anim->burst.maxCount = kCoinsPerCycleMost;
  anim->burst.repeatInterval = kCoinCycleSeconds;
  anim->flightSpeed = kCoinFlightSpeed;
  anim->spread = kCoinSpread;
  anim->destroyWhenOver = false;  // pooled: the effects module takes it back
  auto* vfx = object->AddComponent<VFX>();
  vfx->type = VFXtypes::VFXTypes::flyingCoins;
  vfx->duration = kFlyingCoinsSeconds;
  vfx->PS = {engine::Ref<engine::ParticleSystem>(coins)};
  return object;
}

}  // namespace

// Create effect objects through this function, children too: the layer is set per object, and the
// effects camera draws by layer mask. A null parent puts the object at the top of the scene.
engine::GameObject* CreateEffectObject(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->layer(layers::kInterfaceEffects);
  return object;
}

// Makes a one-shot system that waits to be played: the rate is zero and a single burst at time 0
// releases all `count` particles at once.
engine::ParticleSystem* CreateBurst(engine::GameObject* object, const std::string& picture, int count, float lifetime,
                                    float speed, float size) {
  auto* system = object->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  system->main.looping = false;
  system->main.duration = lifetime;
  system->main.startLifetime = lifetime;
  system->main.startSpeed = speed;
  system->main.startSize = size;
  system->main.simulationSpace = engine::ParticleSimulationSpace::World;
  system->emission.rateOverTime = 0.0f;
  system->emission.bursts = {{0.0f, count}};
  system->shape.shapeType = engine::ParticleShapeType::Circle;
  // This radius serves every caller, so changing the announcements' value also changes the praise.
  system->shape.radius = kAnnouncementRadius;
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  if (auto sprite = LoadArt(picture)) renderer->texture = sprite->texture();
  return system;
}

InterfaceEffects BuildInterfaceEffects(int overlayOrder) {
  InterfaceEffects effects;
  engine::GameObject* root = CreateEffectObject("InterfaceEffects", nullptr);
  root->AddComponent<CoinFlyTrigger>();

  engine::GameObject* cameraObject = CreateEffectObject("EffectsCamera", root->transform());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->cullingMask(layers::kInterfaceEffectsCameraMask);
  // The order decides what the effects cover: BuildWindows passes 0, its windows' own order, while
  // the loading screen's canvas is at 20 and stays on top.
  cameraObject->AddComponent<engine::OverlayCamera>()->sortingOrder = overlayOrder;
  effects.camera = camera;

  engine::GameObject* confetti = CreateEffectObject("Confetti", root->transform());
  auto* placing = confetti->AddComponent<PlacingConfetti>();
  // PlacingConfetti gets the camera and the offset because the screen's edges depend on the view.
  placing->camera = camera;
  placing->offset = kConfettiOffset;
  // A negative turn is clockwise, so the left cannon leans right, into the screen, and the right
  // one mirrors it.
  placing->left = ConfettiCannon("Left", confetti->transform(), -kCannonTurnDegrees);
  placing->right = ConfettiCannon("Right", confetti->transform(), kCannonTurnDegrees);
  // The confetti stays switched off until effects.confetti is activated. The announcements below
  // stay active but silent, since they do not play on awake.
  confetti->SetActive(false);
  effects.confetti = confetti;

  engine::GameObject* announcements = CreateEffectObject("Announcements", root->transform());
  engine::Transform* at = announcements->transform();
  effects.haircut = Announcement("Haircut", at, art_paths::kToolIconFolder + "Haircut");
  effects.paint = Announcement("HairColor", at, art_paths::kToolIconFolder + "HairColor");
  effects.foam = Announcement("Foam", at, art_paths::kToolIconFolder + "Foam");
  effects.shave = Announcement("Shaving", at, art_paths::kToolIconFolder + "Shaving");
  engine::GameObject* praise = CreateEffectObject("Praise", at);
  praise->transform()->localPosition(kPraiseAt);
  effects.praise =
      CreateBurst(praise, art_paths::kSparkle, kPraiseSparkles, kPraiseLifetime, kPraiseSpeed, kPraiseSize);
  effects.praise->main.startColor = engine::Gradient::Solid(kPraiseColour);
  return effects;
}

// BuildInterfaceEffects does not do this, so call it before anything asks for the coins by their
// template name.
void RegisterInterfaceEffectTemplates() { engine::Templates::Register(kFlyingCoinsTemplate, BuildFlyingCoins); }

}  // namespace scenes
