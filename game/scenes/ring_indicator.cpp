#include "game/scenes/ring_indicator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "game/mechanics/indicator_logic.h"
#include "game/mechanics/ring_composer.h"
#include "game/mechanics/tool_controller.h"
#include "game/scenes/layers.h"

namespace scenes {
namespace {

// --- the picture
constexpr int kPixels = 96;
constexpr float kOuter = 0.48f;  // radii as shares of the picture's width
constexpr float kInner = 0.36f;
const engine::Color32 kRing{255, 250, 235, 230};
// --- where and how long
constexpr float kWorldSize = 1.1f;  // the ring's width in world units: around the tool's head
// Just in front of the tool's model, which hovers ModelDepthUnderFinger behind the finger.
constexpr float kDepth = 6.0f;
constexpr float kDelaySeconds = 0.35f;  // the finger rests this long before cutting starts

std::shared_ptr<engine::Texture2D> RingPicture() {
  auto picture = engine::Texture2D::Create(kPixels, kPixels, engine::TextureFormat::RGBA32, "Ring");
  const float centre = kPixels * 0.5f;
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) {
      const float r = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / kPixels;
      // One pixel of soft edge on both sides of the band.
      const float edge = 1.0f / kPixels;
      const float cover = std::clamp(std::min(kOuter - r, r - kInner) / edge + 0.5f, 0.0f, 1.0f);
      engine::Color32 texel = kRing;
      texel.a = static_cast<uint8_t>(std::lround(kRing.a * cover));
      picture->SetPixel(x, y, texel);
    }
  picture->filterMode(engine::FilterMode::Bilinear);
  picture->Apply();
  return picture;
}

}  // namespace

void AddRingIndicator(ToolController& tool) {
  RegisterRingComposer();
  static const std::shared_ptr<engine::Texture2D> picture = RingPicture();
  engine::GameObject* object = engine::GameObject::Create("Ring", tool.transform());
  object->layer(layers::kDefault);
  object->transform()->localPosition({0.0f, 0.0f, kDepth});
  const float scale = kWorldSize * engine::Sprite::kDefaultPixelsPerUnit / kPixels;
  object->transform()->localScale({scale, scale, 1.0f});
  auto* ring = object->AddComponent<engine::SpriteRenderer>();
  ring->sprite(engine::Sprite::Create(picture));
  auto material = engine::Material::Create(RingComposer::kName);
  material->name = "Ring";
  material->composer(RingComposer::kName);
  material->mainTexture(picture);
  material->SetInt(IndicatorLogic::arc, IndicatorLogic::kFullArc);
  ring->sharedMaterial(std::move(material));

  auto* logic = tool.gameObject()->AddComponent<IndicatorLogic>();
  logic->_toolController = &tool;
  logic->SR = ring;
  logic->_delay = kDelaySeconds;
}

}  // namespace scenes
