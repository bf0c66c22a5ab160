#include "game/scenes/hair_scrap_templates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/mechanics/destroy_after_fall.h"
#include "game/mechanics/hair_scrap_spawner.h"
#include "game/mechanics/vacuum_counter.h"
#include "game/scenes/character_template.h"
#include "game/scenes/layers.h"

namespace scenes {
namespace {

// --- the tufts: strands fanning out from a root, light grey so the customer's colour tints them
constexpr int kPixels = 40;
constexpr float kWorldSize = 0.42f;  // a tuft's width in world units
const engine::Color32 kStrand{235, 230, 225, 255};
const engine::Color kTemplateColour{0.36f, 0.24f, 0.14f, 1.0f};  // brown, until a customer's colour is set
struct Tuft {
  int strands;
  float spread;  // radians between the outer strands
  float bend;    // curl of each strand
};
constexpr Tuft kTufts[] = {{5, 1.1f, 0.5f}, {7, 1.5f, -0.4f}, {4, 0.8f, 0.9f}};

// --- falling
constexpr float kColliderRadius = 0.12f;
constexpr float kCentreRadius = 0.05f;
constexpr float kDrag = 1.5f;  // tufts drift rather than drop
constexpr float kGravityScale = 0.6f;
// The band a scrap lives in: below the floor (it slipped past the bounds) or far above the screen.
constexpr float kLowestY = -engine::Camera::kDefaultOrthographicSize - 1.0f;
constexpr float kHighestY = engine::Camera::kDefaultOrthographicSize * 4.0f;
// --- the pool: in front of the customer, behind the tools
constexpr float kPoolDepth = character_template::CharacterLayout::kSeat.z - 2.0f;

std::shared_ptr<engine::Texture2D> TuftPicture(const Tuft& tuft) {
  auto picture = engine::Texture2D::Create(kPixels, kPixels, engine::TextureFormat::RGBA32, "HairScrap");
  picture->Fill({0, 0, 0, 0});
  const float length = kPixels * 0.45f;
  for (int s = 0; s < tuft.strands; ++s) {
    const float share = tuft.strands > 1 ? static_cast<float>(s) / (tuft.strands - 1) - 0.5f : 0.0f;
    const float angle = std::numbers::pi_v<float> * 0.5f + share * tuft.spread;
    for (float t = 0.0f; t < 1.0f; t += 0.5f / length) {
      const float a = angle + tuft.bend * t * t;
      const float x = kPixels * 0.5f + std::cos(a) * length * t;
      const float y = kPixels * 0.15f + std::sin(a) * length * t;
      for (int dx = 0; dx <= 1; ++dx) {
        const int px = std::clamp(static_cast<int>(x) + dx, 0, kPixels - 1);
        picture->SetPixel(px, std::clamp(static_cast<int>(y), 0, kPixels - 1), kStrand);
      }
    }
  }
  picture->filterMode(engine::FilterMode::Bilinear);
  picture->Apply();
  return picture;
}

engine::GameObject* BuildScrap(const std::string& name, const Tuft& tuft, engine::Transform* parent) {
  static const std::shared_ptr<engine::Texture2D> pictures[] = {TuftPicture(kTufts[0]), TuftPicture(kTufts[1]),
                                                                TuftPicture(kTufts[2])};
  const auto index = static_cast<size_t>(&tuft - kTufts);
  engine::GameObject* scrap = engine::GameObject::Create(name, parent);
  scrap->layer(layers::kDefault);
  const float scale = kWorldSize * engine::Sprite::kDefaultPixelsPerUnit / kPixels;
  scrap->transform()->localScale({scale, scale, 1.0f});
  auto* picture = scrap->AddComponent<engine::SpriteRenderer>();
  picture->sprite(engine::Sprite::Create(pictures[index]));
  picture->color(kTemplateColour);
  auto* body = scrap->AddComponent<engine::Rigidbody2D>();
  body->drag(kDrag);
  body->gravityScale(kGravityScale);
  scrap->AddComponent<engine::CircleCollider2D>()->radius(kColliderRadius / scale);
  auto* fall = scrap->AddComponent<DestroyAfterFall>();
  fall->_minYBeforeDestruction = kLowestY;
  fall->_maxYBeforeDestruction = kHighestY;

  engine::GameObject* centre = engine::GameObject::Create("Centre", scrap->transform());
  centre->tag(VacuumCounter::kDefaultCentreTag);
  // A solid part of the scrap's body (a sensor would not meet the vacuum's sensor).
  centre->AddComponent<engine::CircleCollider2D>()->radius(kCentreRadius / scale);
  return scrap;
}

}  // namespace

const std::vector<std::string>& HairScrapTemplateNames() {
  static const std::vector<std::string> names{"HairScrap_0", "HairScrap_1", "HairScrap_2"};
  return names;
}

void RegisterHairScrapTemplates() {
  for (size_t i = 0; i < HairScrapTemplateNames().size(); ++i)
    engine::Templates::Register(HairScrapTemplateNames()[i], [i](engine::Transform* parent) {
      return BuildScrap(HairScrapTemplateNames()[i], kTufts[i], parent);
    });
}

void BuildHairScrapPool(engine::Transform* level) {
  engine::GameObject* pool = engine::GameObject::Create("HairScrapPool", level);
  pool->tag(HairScrapSpawner::kDefaultPoolTag);
  pool->transform()->localPosition({0.0f, 0.0f, kPoolDepth});
}

}  // namespace scenes
