// The simulation frame while the clippers cut a long stroke, on one core: the finger's input,
// the tool's spawn sweep, the trail's emission, the customer's core camera drawing the cut mask,
// the hair's composition through it and the comparison of right and wrong cutting (the shaved
// camera rendered twice, both read back and compared with the previous frame and the order; no
// presentation). The stroke is the recorded one of the
// tests (tests/data/strokes/long_stroke.txt, 3,000 trail points). It runs twice in one go: as the
// game draws the mask (only the particles added since the last render) and with the core camera
// drawing the whole trail every frame. Prints p50 and p99 per frame for both, the mean frame while
// the first and the last 500 trail points were laid (the game's should not grow), and over the
// last 500 how many times faster the game's is.
//
// Targets: p50 <= 0.5 ms, p99 <= 2 ms, at least 10x faster than the full redraw at the end.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/material.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/framework/game_manager.h"
#include "game/game_setup.h"
#include "game/mechanics/character.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/scenes/evaluation_cameras.h"
#include "game/scenes/layers.h"
#include "game/scenes/trail_emitters.h"
#include "game/services/ab_testing_triggers.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr size_t kLastPoints = 500;
constexpr double kPercentMedian = 50.0;
constexpr double kPercentTail = 99.0;

std::vector<glm::vec2> LoadStroke(const std::string& path) {
  std::ifstream file(path);
  std::vector<glm::vec2> points;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    glm::vec2 p;
    if (fields >> p.x >> p.y) points.push_back(p);
  }
  return points;
}

int compositions = 0;   // of the hair in the last run: it is recomposed as it is cut
int shavedRenders = 0;  // of the comparison's camera in the last run
int cutPixels = 0;      // the cut count the comparison reached

struct Frame {
  double ms = 0.0;
  size_t points = 0;  // trail points laid so far
};

double Percentile(std::vector<double> values, double percent) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

// One run of the whole stroke in a fresh world; `keepMask` is how the game draws the mask.
std::vector<Frame> Cut(const std::vector<glm::vec2>& stroke, bool keepMask) {
  engine::StaticRegistry::ResetAll();
  engine::Prefs::Use(engine::MakeMemoryStore());
  engine::Resources::SetRoot(BARBER_ASSETS_DIR);
  engine::Log::ResetSinks(false);  // quiet: the game's log lines are not what is measured
  engine::World world;
  engine::GraphicsDevice::Open({engine::WindowMode::None, kWidth, kHeight, "cut_bench"});
  auto input = std::make_shared<engine::ScriptedInput>();
  world.SetInputSource(input);
  game::RegisterGame();

  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag(engine::Camera::kMainCameraTag);
  cameraObject->AddComponent<engine::Camera>()->cullingMask(layers::kGameplayCameraMask);
  engine::GameObject* emitters = scenes::BuildTrailEmitters();
  auto* customer = engine::Templates::Instantiate("Character")->GetComponent<Character>();
  customer->SetupInitialData(GameData::GetSettings().levels().GetLevelSettings(0)->HeadData);
  customer->Initialize();
  customer->CoreCamera()->drawsAdditionsOnly(keepMask);
  auto* events = engine::GameObject::Create("TrimmEventsManager")->AddComponent<TrimmEventsManager>();
  auto* evaluate = engine::GameObject::Create("Evaluate")->AddComponent<Evaluate>();
  scenes::BuildEvaluationCameras(nullptr, *evaluate, *events, nullptr);
  // The stroke cuts from its first point: the ring's hold before a touch cuts is off.
  ABTestingTriggers::UseDelay = false;
  engine::Templates::Instantiate("Tool_Haircut");
  GameManager::playing = true;
  evaluate->Setup(GameData::GetSettings().levels().GetLevelSettings(0)->EvalData);
  for (int i = 0; i < 8; ++i) world.RunFrame();  // the tool starts, the customer's first renders pass

  auto* trail = emitters->GetComponent<engine::ParticleSystem>();
  auto* order = emitters->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
  const auto hair = customer->HairMaterial();
  auto pixel = [](glm::vec2 f) { return glm::vec2(f.x * kWidth, (1.0f - f.y) * kHeight); };
  input->Press(pixel(stroke.front()));
  world.RunFrame();
  std::vector<Frame> frames;
  frames.reserve(stroke.size());
  for (size_t i = 1; i < stroke.size(); ++i) {
    input->MoveTo(pixel(stroke[i]));
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame();
    hair->TextureToDraw();  // the hair as the gameplay camera would draw it
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    frames.push_back({spent.count(), static_cast<size_t>(trail->particleCount() + order->particleCount())});
  }
  compositions = hair->compositionCount();
  shavedRenders = events->shavedRenderer->renderCount();
  cutPixels = Evaluate::cutPixel;
  world.Quit();
  engine::GraphicsDevice::Close();
  return frames;
}

// Milliseconds per frame while trail points [from, to) were laid.
double MeanWhile(const std::vector<Frame>& frames, size_t from, size_t to) {
  double sum = 0.0;
  int count = 0;
  for (const Frame& f : frames)
    if (f.points > from && f.points <= to) sum += f.ms, ++count;
  return count > 0 ? sum / count : 0.0;
}
double FirstPointsMean(const std::vector<Frame>& frames) { return MeanWhile(frames, 0, kLastPoints); }
double LastPointsMean(const std::vector<Frame>& frames) {
  const size_t end = frames.back().points;
  return MeanWhile(frames, end > kLastPoints ? end - kLastPoints : 0, end);
}

void Report(const char* name, const std::vector<Frame>& frames) {
  std::vector<double> ms;
  for (const Frame& f : frames) ms.push_back(f.ms);
  std::printf("%-32s %8.3f %8.3f %12.3f %12.3f\n", name, Percentile(ms, kPercentMedian), Percentile(ms, kPercentTail),
              FirstPointsMean(frames), LastPointsMean(frames));
}

void PinToOneCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpu = sched_getcpu();
  CPU_SET(cpu < 0 ? 0 : cpu, &set);
  sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace

int main() {
  PinToOneCore();
  engine::Log::ResetSinks(false);
  const std::vector<glm::vec2> stroke = LoadStroke(BARBER_STROKE_FILE);
  if (stroke.size() < 2) {
    std::fprintf(stderr, "cut_bench: no stroke in %s\n", BARBER_STROKE_FILE);
    return 1;
  }
  const std::vector<Frame> kept = Cut(stroke, true);
  const int keptCompositions = compositions, keptShavedRenders = shavedRenders, keptCut = cutPixels;
  const std::vector<Frame> full = Cut(stroke, false);
  std::printf("cut_bench: %zu frames, %zu trail points, the hair composed %d times, %d x %d headless, one core\n",
              kept.size(), kept.back().points, keptCompositions, kWidth, kHeight);
  std::printf("the comparison: the shaved camera rendered %d times (%.1f a frame), %d pixels cut\n", keptShavedRenders,
              static_cast<double>(keptShavedRenders) / static_cast<double>(kept.size()), keptCut);
  std::printf("%-32s %8s %8s %12s %12s\n", "mask", "p50 ms", "p99 ms", "first 500 ms", "last 500 ms");
  Report("new particles only (the game)", kept);
  Report("the whole trail every frame", full);
  std::printf("over the last %zu points: %.1fx faster\n", kLastPoints, LastPointsMean(full) / LastPointsMean(kept));
  return 0;
}
