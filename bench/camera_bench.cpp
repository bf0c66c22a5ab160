// What one camera render costs as the scene fills with objects the camera does not draw: the
// customer's cut-mask render (a 256 x 256 target, a trail of discs on the trail layer whose last
// disc moves on every render, as a stroke does) with 0, 2,000 and 5,000 unrelated sprites on
// another layer. The camera should pay for what it draws, not for the scene: the last line
// compares the fullest scene with the empty one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"

namespace {

constexpr int kMaskPixels = 256;
constexpr int kTrailLayer = 11;
constexpr int kOtherLayer = 0;
constexpr int kTrailParticles = 10;
constexpr float kMaskHalfSize = 3.1f;

// The trail: fixed discs and a last one that moves between two places.
void LayTrail(engine::ParticleSystem& particles, int render) {
  particles.Clear();
  engine::ParticleSystem::EmitParams disc;
  disc.velocity = glm::vec3(0.0f);
  for (int i = 0; i < kTrailParticles; ++i) {
    const float step = static_cast<float>(i) / kTrailParticles;
    const float last = i + 1 == kTrailParticles ? static_cast<float>(render % 2) * 0.2f : 0.0f;
    disc.position = glm::vec3(-2.0f + 4.0f * step + last, 1.0f - 2.0f * step, 0.0f);
    particles.Emit(disc);
  }
}

engine::Camera* BuildMaskCamera(engine::ParticleSystem*& trailOut) {
  using namespace engine;
  auto* cameraObject = GameObject::Create("CoreCamera");
  cameraObject->transform()->position({0.0f, 0.0f, -20.0f});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize(kMaskHalfSize);
  camera->cullingMask(1u << kTrailLayer);
  camera->backgroundColor(Color::white());
  camera->targetTexture(RenderTexture::Create(kMaskPixels, kMaskPixels, "CutMask"));
  camera->enabled(false);  // rendered on demand only, like the customer's core camera

  auto* trail = GameObject::Create("Trail");
  trail->layer(kTrailLayer);
  auto* particles = trail->AddComponent<ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->emission.enabled = false;
  particles->main.startLifetime = 1000.0f;
  particles->main.startSpeed = 0.0f;
  particles->main.startSize = 0.3f;
  particles->main.startColor = Gradient::Solid(Color::blue());
  trail->AddComponent<ParticleSystemRenderer>()->renderShape = ParticleRenderShape::Disc;
  LayTrail(*particles, 0);
  trailOut = particles;
  return camera;
}

void AddUnrelatedObjects(int count) {
  using namespace engine;
  auto picture = Texture2D::Create(8, 8);
  picture->Fill(Color32(200, 100, 50, 255));
  picture->Apply();
  auto sprite = Sprite::Create(picture);
  for (int i = 0; i < count; ++i) {
    auto* object = GameObject::Create("Unrelated " + std::to_string(i));
    object->layer(kOtherLayer);
    object->transform()->position({static_cast<float>(i % 50), static_cast<float>(i / 50), 0.0f});
    object->AddComponent<SpriteRenderer>()->sprite(sprite);
  }
}

std::map<int64_t, double>& MicrosecondsPerRender() {
  static std::map<int64_t, double> results;
  return results;
}

void BM_CutMaskRender(benchmark::State& state) {
  engine::Log::ResetSinks(false);
  engine::World world;
  engine::GraphicsDevice::Open({engine::WindowMode::None, 540, 960, "bench"});
  engine::ParticleSystem* trail = nullptr;
  engine::Camera* camera = BuildMaskCamera(trail);
  AddUnrelatedObjects(static_cast<int>(state.range(0)));
  camera->Render();  // first render: GPU side, uploads
  int renders = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    LayTrail(*trail, ++renders);
    camera->Render();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  MicrosecondsPerRender()[state.range(0)] = spent.count() / static_cast<double>(renders);
  state.counters["unrelated"] = static_cast<double>(state.range(0));
  engine::GraphicsDevice::Close();
}
BENCHMARK(BM_CutMaskRender)->Arg(0)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& results = MicrosecondsPerRender();
  if (results.count(0) && results.count(5000)) {
    const double empty = results.at(0), full = results.at(5000);
    std::printf("cut-mask render: %.1f us in an empty scene, %.1f us with 5000 unrelated objects (%+.0f %%)\n", empty,
                full, (full / empty - 1.0) * 100.0);
  }
  return 0;
}
