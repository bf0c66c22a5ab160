/*
 * Makes the keys that can be touched during a level. RegisterKeyBubbleTemplate files the recipe
 * for one bubble under a name, and BuildKeyBubbles sets up the scene around it: a camera for the
 * pick-up layer, a spawner that is given the same name, and the counter inside the windows. The
 * two halves meet only through that name, so the template has to be registered before the spawner
 * asks for a copy. Bubble parts and camera also have to agree on the pick-up layer.
 */
#include "game/scenes/key_bubbles.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/physics/collider.h"
#include "game/rewards/key_counter.h"
#include "game/rewards/key_pick_up_able.h"
#include "game/rewards/pick_up_able_manager.h"
#include "game/rewards/reward_motion.h"
#include "game/scenes/layers.h"
#include "game/scenes/reward_art_paths.h"
#include "game/scenes/reward_screen_parts.h"
#include "game/ui/gameplay_ui.h"

namespace scenes {
namespace {

// --- the key in its bubble (world units; the gameplay camera sees 10 units from top to bottom)
constexpr float kBubbleSize = 1.3f;
constexpr float kKeySize = 0.8f;
constexpr float kKeyTurnDegrees = 20.0f;
// Half of kBubbleSize, so the touch sphere ends where a bubble picture that fills its square ends;
// change the two together.
constexpr float kTouchRadius = 0.65f;
constexpr float kBubbleInFront = -0.02f;  // the bubble draws over its key
constexpr int kPopParticles = 16;
constexpr float kPopSeconds = 0.4f;
// A particle covers 3.0 x 0.4 = 1.2 units in its life, so one that starts at the rim, 0.65 from
// the centre, gets about 1.85 units out.
constexpr float kPopSpeed = 3.0f;
constexpr float kPopSize = 0.14f;
const engine::Color kPopColour{0.85f, 0.95f, 1.0f, 0.9f};

// --- play
constexpr float kKeyCameraDepth = 1.0f;  // over the gameplay camera (depth 0)
// Where keys appear, as shares of the screen from the lower left: clear of the buttons at the
// bottom and the captions at the top.
constexpr glm::vec4 kSpawnArea{0.12f, 0.25f, 0.88f, 0.72f};

// --- the counter, three key places in the in-level window's key pill (canvas units)
constexpr float kCounterIcon = 70.0f;
constexpr float kCounterSpacing = 74.0f;

// Makes the picture's longer side `worldSize` units long, whatever its resolution: 260 by 130
// pixels at 1.3 gives 260 / 1.3 = 200 pixels per unit, so it shows as 1.3 by 0.65. A picture that
// fails to load is logged and gives null, which leaves the caller's renderer without a sprite.
std::shared_ptr<engine::Sprite> WorldSprite(const std::string& picture, float worldSize) {
  auto texture = engine::Pictures::Load(picture);
  if (!texture) {
    engine::Log::Error("KeyBubble: " + texture.error());
    return nullptr;
  }
  const auto& t = texture.value();
  const float pixelsPerUnit = static_cast<float>(std::max(t->width(), t->height())) / worldSize;
  return engine::Sprite::Create(
      t, engine::Rect{0.0f, 0.0f, static_cast<float>(t->width()), static_cast<float>(t->height())}, {0.5f, 0.5f},
      pixelsPerUnit);
}

// The layer is set on each part, not just on the root, because the key camera's mask holds this
// layer alone; a part on another one would be missing from its picture.
engine::GameObject* Part(const char* name, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->layer(layers::kPickUps);
  return object;
}

// Both pictures hang from Float, so what Bob does to that object applies to key and bubble
// together, while the collider and the pop sit under the root, outside it.
engine::GameObject* BuildKeyBubble(engine::Transform* parent) {
  engine::GameObject* root = Part(kKeyBubbleTemplate.c_str(), parent);
  root->tag(kKeyTag);
  root->AddComponent<engine::SphereCollider>()->radius(kTouchRadius);
  auto* key = root->AddComponent<KeyPickUpAble>();

  engine::GameObject* floating = Part("Float", root->transform());
  floating->AddComponent<Bob>();
  engine::GameObject* keyPicture = Part("Key", floating->transform());
  keyPicture->transform()->localEulerAngles({0.0f, 0.0f, kKeyTurnDegrees});
  keyPicture->AddComponent<engine::SpriteRenderer>()->sprite(WorldSprite(reward_art::kKey, kKeySize));
  engine::GameObject* bubble = Part("Bubble", floating->transform());
  bubble->transform()->localPosition({0.0f, 0.0f, kBubbleInFront});
  bubble->AddComponent<engine::SpriteRenderer>()->sprite(WorldSprite(reward_art::kBubble, kBubbleSize));
  key->_bubble = bubble;

  engine::GameObject* popObject = Part("Pop", root->transform());
  auto* pop = popObject->AddComponent<engine::ParticleSystem>();
  pop->main.playOnAwake = false;
  pop->main.looping = false;
  pop->main.duration = kPopSeconds;
  pop->main.startLifetime = kPopSeconds;
  pop->main.startSpeed = kPopSpeed;
  pop->main.startSize = kPopSize;
  pop->main.startColor = engine::Gradient::Solid(kPopColour);
  // With no steady rate, the burst at time 0 is the only source: 16 discs at once and none after.
  pop->emission.rateOverTime = 0.0f;
  pop->emission.bursts = {{0.0f, kPopParticles}};
  pop->shape.shapeType = engine::ParticleShapeType::Circle;
  pop->shape.radius = kBubbleSize * 0.5f;
  popObject->AddComponent<engine::ParticleSystemRenderer>()->renderShape = engine::ParticleRenderShape::Disc;
  key->VFXs = {pop};
  return root;
}

}  // namespace

void RegisterKeyBubbleTemplate() { engine::Templates::Register(kKeyBubbleTemplate, BuildKeyBubble); }

// `windows` may be null or hold no in-level window; the keys are still built, but without a
// counter and with the spawner's anchor left unset.
PickUpAbleManager* BuildKeyBubbles(engine::Transform* windows) {
  engine::GameObject* root = engine::GameObject::Create("PickUpAbleManager");
  auto* camera = engine::GameObject::Create("KeyCamera", root->transform())->AddComponent<engine::Camera>();
  camera->depth(kKeyCameraDepth);
  // Keeps what the gameplay camera has drawn before it; clearing here would wipe the level from
  // behind the keys.
  camera->clearFlags(engine::CameraClearFlags::Nothing);
  camera->cullingMask(layers::kPickUpCameraMask);

  engine::GameObject* spawnerObject = engine::GameObject::Create("KeySpawner", root->transform());
  // The spawner shares the bubbles' tag and component but gets no collider, so a ray cannot hit it
  // as a key.
  spawnerObject->tag(kKeyTag);
  auto* spawner = spawnerObject->AddComponent<KeyPickUpAble>();
  spawner->_keyTemplate = kKeyBubbleTemplate;
  spawner->_minMax = kSpawnArea;

  // The key counter goes into the in-level window's key pill, in place of the pill's own icon and
  // caption: one key place per key the player can hold.
  GameplayUI* ingame = windows ? windows->gameObject()->GetComponentInChildren<GameplayUI>(true) : nullptr;
  engine::GameObject* pill = ingame ? ingame->_keyCounter.get() : nullptr;
  if (pill) {
    // This has to run before the counter is made: the counter becomes a child of the same pill,
    // and the loop would switch it off too.
    for (engine::Transform* content : pill->transform()->children()) content->gameObject()->SetActive(false);
    KeyCounter* counter = CreateKeyCounter(pill->transform(), {0.0f, 0.0f}, kCounterIcon, kCounterSpacing);
    spawner->_holderAnchor = counter->gameObject()->rectTransform();
  } else {
    engine::Log::Warning("the keys have no key counter in the in-level window to fly to");
  }

  auto* manager = root->AddComponent<PickUpAbleManager>();
  manager->_camera = camera;
  manager->_pickUpAbleItems = {spawner};
  return manager;
}

}  // namespace scenes
