#pragma once
// Small fixtures for drawing tests: a 32 x 32 render target seen by an orthographic camera that
// maps one world unit to one pixel, and sprites of solid or patterned pictures at 1 pixel per unit.
//
// With the camera at the origin looking along +z and orthographicSize 16, world (x, y) lands on
// target pixel (16 + x, 16 + y): a sprite with pivot (0, 0) at (x, y) covers pixels
// [16 + x, 16 + x + width) x [16 + y, 16 + y + height).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"

namespace graphics_test {

constexpr int kTargetSize = 32;
constexpr int kCenter = kTargetSize / 2;

inline std::shared_ptr<engine::Texture2D> SolidTexture(int w, int h, engine::Color32 color) {
  auto t = engine::Texture2D::Create(w, h);
  t->Fill(color);
  t->Apply();
  return t;
}

// Every pixel different: r = 10 x, g = 10 y, b = 100, opaque.
inline std::shared_ptr<engine::Texture2D> PatternTexture(int w, int h) {
  auto t = engine::Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, engine::Color32(uint8_t(10 * x), uint8_t(10 * y), 100, 255));
  }
  t->Apply();
  return t;
}

// An orthographic camera at (0, 0, z) looking along +z into a fresh 32 x 32 target cleared white.
inline engine::Camera* TargetCamera(float z = -10.0f) {
  auto* go = engine::GameObject::Create("Camera");
  go->transform()->position({0.0f, 0.0f, z});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic(true);
  camera->orthographicSize(kCenter);
  camera->backgroundColor(engine::Color::white());
  camera->targetTexture(engine::RenderTexture::Create(kTargetSize, kTargetSize, "Target"));
  return camera;
}

// A sprite of `texture` with its lower left corner at world (x, y, z), 1 pixel per unit.
inline engine::SpriteRenderer* SpriteAt(const std::shared_ptr<engine::Texture2D>& texture, glm::vec3 at,
                                        const std::string& name = "Sprite") {
  auto* go = engine::GameObject::Create(name);
  go->transform()->position(at);
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite(engine::Sprite::Create(
      texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())), {0.0f, 0.0f}, 1.0f));
  return renderer;
}

// Fails with the first pixel of `actual` that differs from `expected(x, y)`.
template <class Expected>
::testing::AssertionResult PixelsMatch(const engine::Texture2D& actual, Expected expected) {
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      engine::Color32 got = actual.GetPixel32(x, y), want = expected(x, y);
      if (got != want) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
               << int(got.a) << " instead of " << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
               << int(want.a);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

inline engine::Color32 White() { return engine::Color32::white(); }
inline engine::Color32 Red() { return {255, 0, 0, 255}; }
inline engine::Color32 Blue() { return {0, 0, 255, 255}; }
inline engine::Color32 Green() { return {0, 255, 0, 255}; }

// True when pixel (x, y) lies in the block [x0, x0 + w) x [y0, y0 + h).
inline bool InBlock(int x, int y, int x0, int y0, int w, int h) {
  return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
}

}  // namespace graphics_test
