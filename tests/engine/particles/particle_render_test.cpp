// Particles drawn by an orthographic camera into a render texture and read back.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

constexpr int kTargetSize = 32;
constexpr int kParticleLayer = 3;
// Three different channel values, so swapped channels show. The colour passes through floats on
// its way to the target and must come back as the same bytes.
const Color32 kCutColour{17, 200, 3, 255};

class ParticleRenderTest : public ::testing::Test {
 protected:
  // One world unit per pixel: the 32 x 32 target shows x, y in -16..16.
  Camera* MakeCamera(uint32_t cullingMask) {
    auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam->transform()->position({0.0f, 0.0f, -10.0f});
    cam->orthographic(true);
    // The orthographic size is half the visible height: 32 / 2 = 16 units up and down make 32
    // units for 32 pixels. Changing it would move the pixels that the tests name.
    cam->orthographicSize(kTargetSize / 2.0f);
    cam->backgroundColor(Color::white());
    cam->cullingMask(cullingMask);
    cam->targetTexture(target);
    return cam;
  }
  // A system holding one still particle of size 4 centred at world (-8, -8): pixels [6, 10) x [6, 10).
  ParticleSystemRenderer* MakeParticle(ParticleRenderShape shape) {
    // Holds back Awake until playOnAwake is off, so the particle emitted below is the only one in
    // the picture.
    BuildScope scope;
    auto* go = GameObject::Create("particles");
    go->layer(kParticleLayer);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    auto* renderer = go->AddComponent<ParticleSystemRenderer>();
    renderer->renderShape = shape;
    ParticleSystem::EmitParams params;
    // A world coordinate plus 16 gives the pixel edge: -8 + 16 = 8, and half the size of 4 to each
    // side gives 6 to 10.
    params.position = glm::vec3{-8.0f, -8.0f, 0.0f};
    params.velocity = glm::vec3{0.0f};
    params.startSize = 4.0f;
    params.startLifetime = 10.0f;
    params.startColor = kCutColour.ToColor();
    ps->Emit(params);
    return renderer;
  }
  // Takes a new snapshot of the target on each call, so it shows the latest render but is slow in
  // large loops.
  Color32 Pixel(int x, int y) { return target->Snapshot()->GetPixel32(x, y); }

  testing_support::TestWorld tw;
  // Members are initialised in the order of declaration, so `tw` exists before this render texture
  // is created and outlives it.
  std::shared_ptr<RenderTexture> target = RenderTexture::Create(kTargetSize, kTargetSize);
};

TEST_F(ParticleRenderTest, SquareParticleCoversItsPixelsInItsExactColour) {
  MakeParticle(ParticleRenderShape::Square);
  MakeCamera(Camera::kEverything)->Render();
  // Checks the surroundings too, so a particle that is one pixel too large or shifted fails as
  // surely as one in the wrong colour.
  for (int y = 0; y < kTargetSize; ++y) {
    for (int x = 0; x < kTargetSize; ++x) {
      const bool inside = x >= 6 && x < 10 && y >= 6 && y < 10;
      ASSERT_EQ(Pixel(x, y), inside ? kCutColour : Color32::white()) << x << "," << y;
    }
  }
}

TEST_F(ParticleRenderTest, DiscParticleIsSolidInsideAndLeavesTheCornersClear) {
  MakeParticle(ParticleRenderShape::Disc);
  MakeCamera(Camera::kEverything)->Render();
  // The disc has radius 2 about (8, 8). The centre of pixel (7, 7) is about 0.71 away and well
  // inside; that of (6, 6) is 1.5 off in both directions, about 2.12, and just outside.
  EXPECT_EQ(Pixel(7, 7), kCutColour);
  EXPECT_EQ(Pixel(8, 8), kCutColour);
  EXPECT_EQ(Pixel(6, 6), Color32::white());  // the square's corner lies outside the disc
  EXPECT_EQ(Pixel(9, 9), Color32::white());
}

TEST_F(ParticleRenderTest, CameraCullingMaskHidesTheParticleLayer) {
  MakeParticle(ParticleRenderShape::Square);
  // Clears bit 3 alone, so the camera still draws the other layers.
  MakeCamera(Camera::kEverything & ~(1u << kParticleLayer))->Render();
  EXPECT_EQ(Pixel(8, 8), Color32::white());
}

TEST_F(ParticleRenderTest, ParticlesThatDiedAreNotDrawn) {
  auto* renderer = MakeParticle(ParticleRenderShape::Square);
  // Empties the system after the particle was emitted but before the first render, so a renderer
  // that kept its own list would still draw it.
  renderer->GetComponent<ParticleSystem>()->Clear();
  MakeCamera(Camera::kEverything)->Render();
  EXPECT_EQ(Pixel(8, 8), Color32::white());
}

}  // namespace
