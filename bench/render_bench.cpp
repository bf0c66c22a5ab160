// Frame time of the software renderer on a busy screen: 300 sprites, 20 texts and 2000 particles
// drawn to a 1080 x 1920 screen, one full frame (update, particles, cameras, canvas, present) per
// iteration.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 300;
constexpr int kTexts = 20;
constexpr int kParticles = 2000;

// Everything placed here stays put and nothing is spawned or destroyed later, so the timed frames
// all carry the same load.
void BuildBusyScene() {
  using namespace engine;
  auto* cam = GameObject::Create("Camera");
  cam->transform()->position({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize(9.6f);
  camera->backgroundColor(Color(0.2f, 0.3f, 0.4f));

  auto tex = Texture2D::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) tex->SetPixel(x, y, Color(x / 63.0f, y / 63.0f, 0.5f, 1.0f));
  tex->Apply();
  auto sprite = Sprite::Create(tex);
  for (int i = 0; i < kSprites; ++i) {
    auto* go = GameObject::Create("Sprite " + std::to_string(i));
    // Twenty sprites to a row, 300 making 15 rows, with depth cycling through 0 to 6 so neighbours
    // differ in z. Sprite 47 is column 7, row 2: x = -5 + 3.5 = -1.5, y = -9 + 2.4 = -6.6, z = 5.
    go->transform()->position({-5.0f + (i % 20) * 0.5f, -9.0f + (i / 20) * 1.2f, static_cast<float>(i % 7)});
    go->AddComponent<SpriteRenderer>()->sprite(sprite);
  }

  auto* emitter = GameObject::Create("Particles");
  auto* ps = emitter->AddComponent<ParticleSystem>();
  ps->main.maxParticles = kParticles;
  // Long enough that particles don't expire during the run; with emission off below, nothing would
  // replace them and the load would shrink.
  ps->main.startLifetime = 1000.0f;
  ps->main.startSpeed = 0.0f;
  ps->main.startSize = 0.15f;
  ps->main.playOnAwake = false;
  ps->emission.enabled = false;
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 5.0f;
  emitter->AddComponent<ParticleSystemRenderer>();
  // One burst fills the system exactly to maxParticles. It comes after the settings so that they
  // apply to it.
  ps->Emit(kParticles);

  auto* canvasObject = GameObject::CreateUI("Canvas");
  canvasObject->AddComponent<Canvas>();
  for (int i = 0; i < kTexts; ++i) {
    auto* t = GameObject::CreateUI("Text " + std::to_string(i), canvasObject->transform());
    auto* rt = t->rectTransform();
    rt->sizeDelta = {900, 80};
    // Rows are 90 apart and 80 high, leaving gaps of 10: text 0 sits at -900, text 19 at 810.
    rt->anchoredPosition = {0, -900.0f + i * 90.0f};
    auto* text = t->AddComponent<Text>();
    text->text = "Customer " + std::to_string(i) + " wants a neat bob";
    text->fontSize = 48;
  }
}

// The library may call this several times while settling on an iteration count, so each call
// builds its own world. Setup stays outside the loop and is not timed.
void BM_BusyFrame(benchmark::State& state) {
  engine::Log::ResetSinks(false);
  engine::World world;
  engine::GraphicsDevice::Open({engine::WindowMode::None, kWidth, kHeight, "bench"});
  engine::RenderSystem::Install(world);
  BuildBusyScene();
  world.RunFrame();  // first frame: uploads, text rasterising
  for (auto _ : state) world.RunFrame();
  state.counters["particles"] = kParticles;
}
// At 10 ms a frame, three seconds gives about 300 iterations to average.
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
