// Whole frames of the game as the program runs them headless at 540 x 960 on one core: the
// simulation, every camera, the interface and presentation. Each scenario starts the program's
// runtime afresh, brings the game to a state, then times frames one by one and prints the median
// (p50) and the 99th percentile (p99).
//
// Scenarios are listed in Scenarios(); a new one is a name, a way to reach its state and what to
// do before each timed frame. The result window is timed while its score bar fills and its
// confetti flies (shown anew every few seconds), and while coins fly to its counter (a payment
// every second and a half).
//
// The barbershop is timed full screen while its house turns (every frame draws the 3D view
// anew), in the collection window over the turning house, and still at a build place with the
// upgrade window open (the view is copied from the last picture).
#include <sched.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/platform/runtime.h"
#include "game/config/money_logic.h"
#include "game/config/player_statistics.h"
#include "game/framework/scene_controller.h"
#include "game/game_setup.h"
#include "game/mechanics/character.h"
#include "game/meta/window_main.h"
#include "game/meta/window_manager.h"
#include "game/scenes/character_template.h"
#include "game/scenes/layers.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kWarmUpFrames = 90;
constexpr int kTimedFrames = 600;
constexpr double kPercentMedian = 50.0;
constexpr double kPercentTail = 99.0;

struct Scenario {
  std::string name;
  // Brings the freshly started game to the state to time (frames may be run).
  std::function<bool(engine::Runtime&)> reach;
  // Before each timed frame.
  std::function<void(engine::Runtime&, int frame)> beforeFrame;
  // The level number the player's record starts at (1 and above open the barbershop).
  int levelNumber = 0;
};

void RunFrames(engine::Runtime& runtime, int frames) {
  for (int i = 0; i < frames; ++i) runtime.RunFrame();
}

// --- the level with the customer seated and a stroke cutting

// The clippers cutting: the finger holds them down and drags them along the recorded stroke of
// the tests (tests/data/strokes/long_stroke.txt), one point per frame, through the world's
// scripted input; the tool's trail goes into the cut mask as in play.
struct Stroke {
  std::vector<glm::vec2> points;  // fractions of the screen from its top left
  std::shared_ptr<engine::ScriptedInput> input;
  engine::Ref<Character> character;

  bool Load() {
    std::ifstream file(BARBER_STROKE_FILE);
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      glm::vec2 p;
      if (fields >> p.x >> p.y) points.push_back(p);
    }
    return !points.empty();
  }
  glm::vec2 Pixel(size_t frame) const {
    const glm::vec2 f = points[frame % points.size()];
    return {f.x * kWidth, (1.0f - f.y) * kHeight};
  }
  void Step(int frame) {
    if (!input) return;
    if (frame == 0)
      input->Press(Pixel(0));
    else
      input->MoveTo(Pixel(static_cast<size_t>(frame)));
  }
};

Stroke& Finger() {
  static Stroke stroke;
  return stroke;
}

bool ReachCuttingLevel(engine::Runtime& runtime) {
  // Tap the menu away and let the level seat its customer.
  auto input = std::make_shared<engine::ScriptedInput>();
  runtime.world().SetInputSource(input);
  RunFrames(runtime, kWarmUpFrames);
  input->Press({kWidth * 0.5f, kHeight * 0.5f});
  input->Release();
  for (int i = 0; i < kWarmUpFrames; ++i) input->Idle();
  RunFrames(runtime, kWarmUpFrames + 2);
  Finger() = {};
  Finger().input = input;
  Finger().character = engine::FindObjectOfType<Character>();
  return Finger().Load() && Finger().character;
}

// The customer reacting while the stroke cuts: a new face every so often, so the head moves
// (and its cached picture is drawn anew) for part of the frames.
void CutWithFaces(engine::Runtime&, int frame) {
  constexpr int kFramesPerFace = 45;
  constexpr CharacterFaceAnimationType kFaces[] = {CharacterFaceAnimationType::Angry, CharacterFaceAnimationType::Good,
                                                   CharacterFaceAnimationType::Idle};
  if (frame % kFramesPerFace == 0 && Finger().character)
    Finger().character->PlayFaceAnimation(kFaces[(frame / kFramesPerFace) % std::size(kFaces)]);
  Finger().Step(frame);
}

// --- the result window

// Where the player presses, in screen pixels from the lower left (the canvas is 1080 x 1920 at
// half size): the photo button (canvas y -780) and "no, thanks" (canvas y -740).
constexpr glm::vec2 kPhotoButton{kWidth * 0.5f, kHeight * 0.5f - 780.0f * 0.5f};
constexpr glm::vec2 kNoThanks{kWidth * 0.5f, kHeight * 0.5f - 740.0f * 0.5f};
constexpr int kPhotoFrames = 330;  // the photo's 2.2 s, its interstitial's 3 s and the result window's opening
constexpr int kConfettiEvery = 180;
constexpr int kPaymentEvery = 90;
constexpr int kPayment = 100;
constexpr glm::vec3 kPaidFrom{0.0f, -3.0f, 20.0f};

void Press(engine::Runtime& runtime, const std::shared_ptr<engine::ScriptedInput>& input, glm::vec2 at) {
  input->Press(at);
  input->Release();
  RunFrames(runtime, 2);
}

bool ReachResult(engine::Runtime& runtime, bool takeTheMoney) {
  auto input = std::make_shared<engine::ScriptedInput>();
  runtime.world().SetInputSource(input);
  RunFrames(runtime, kWarmUpFrames);
  Press(runtime, input, {kWidth * 0.5f, kHeight * 0.5f});  // the menu away
  RunFrames(runtime, kWarmUpFrames);
  Press(runtime, input, kPhotoButton);
  RunFrames(runtime, kPhotoFrames);
  if (takeTheMoney) Press(runtime, input, kNoThanks);
  return engine::GameObject::Find("ResultUI") && engine::GameObject::Find("ResultUI")->activeInHierarchy();
}

void ConfettiAgain(engine::Runtime&, int frame) {
  if (frame % kConfettiEvery != 0) return;
  if (engine::GameObject* confetti = engine::GameObject::Find("Confetti")) {
    confetti->SetActive(false);
    confetti->SetActive(true);
  }
}

void PayAgain(engine::Runtime&, int frame) {
  if (frame % kPaymentEvery == 0) MoneyLogic::AddForwardMoney(kPayment, kPaidFrom);
}

// --- the barbershop, opened before the second level

bool ReachBarbershop(engine::Runtime& runtime) {
  RunFrames(runtime, kWarmUpFrames);
  return SceneController::metaOpen && WindowManager::windowManager;
}

bool ReachCollection(engine::Runtime& runtime) {
  if (!ReachBarbershop(runtime)) return false;
  WindowManager::windowManager->Show(Windows::Collection, false);
  RunFrames(runtime, kWarmUpFrames);
  return true;
}

bool ReachBuildPlace(engine::Runtime& runtime) {
  if (!ReachBarbershop(runtime)) return false;
  auto* main = dynamic_cast<WindowMain*>(WindowManager::windowManager->Find(Windows::Main));
  if (!main) return false;
  main->OpenUpgrade();
  RunFrames(runtime, kWarmUpFrames);  // the camera's move takes a second
  return true;
}

std::vector<Scenario> Scenarios() {
  return {
      {"start menu", [](engine::Runtime& rt) { return RunFrames(rt, kWarmUpFrames), true; }, nullptr},
      {"level, stroke cutting", ReachCuttingLevel, [](engine::Runtime&, int frame) { Finger().Step(frame); }},
      {"level, cutting, faces", ReachCuttingLevel, CutWithFaces},
      {"result, bar and confetti", [](engine::Runtime& rt) { return ReachResult(rt, false); }, ConfettiAgain},
      {"result, coins to the counter", [](engine::Runtime& rt) { return ReachResult(rt, true); }, PayAgain},
      {"barbershop, house turning", ReachBarbershop, nullptr, 1},
      {"barbershop, collection", ReachCollection, nullptr, 1},
      {"barbershop, build place", ReachBuildPlace, nullptr, 1},
  };
}

// --- timing

double Percentile(std::vector<double> sorted, double percent) {
  std::sort(sorted.begin(), sorted.end());
  const auto index = static_cast<size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

struct Timing {
  double p50 = 0, p99 = 0, mean = 0;
};

bool Measure(const Scenario& scenario, const std::filesystem::path& scratch, const std::string& shots, Timing& out) {
  engine::RuntimeOptions options;
  options.headless = true;
  options.width = kWidth;
  options.height = kHeight;
  options.dataFolder = (scratch / scenario.name).string();
  options.assetsFolder = BARBER_ASSETS_DIR;
  std::filesystem::remove_all(options.dataFolder);
  auto started = engine::Runtime::Start(options);
  if (!started) {
    std::fprintf(stderr, "frame_bench: %s: %s\n", scenario.name.c_str(), started.error().c_str());
    return false;
  }
  engine::Runtime& runtime = *started.value();
  if (scenario.levelNumber > 0) PlayerStatistics::Level(scenario.levelNumber);
  SceneController::canLoadMeta = true;  // as at every start of the program (an earlier scenario cleared it)
  game::StartGame();
  if (!scenario.reach(runtime)) {
    std::fprintf(stderr, "frame_bench: %s: the state was not reached\n", scenario.name.c_str());
    return false;
  }
  std::vector<double> milliseconds;
  milliseconds.reserve(kTimedFrames);
  for (int frame = 0; frame < kTimedFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    if (scenario.beforeFrame) scenario.beforeFrame(runtime, frame);
    runtime.RunFrame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (!shots.empty()) {
    std::string file = scenario.name;
    std::replace_if(
        file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    if (auto saved = runtime.SaveScreenshot(shots + "/" + file + ".png"); !saved)
      std::fprintf(stderr, "frame_bench: %s\n", saved.error().c_str());
  }
  runtime.Quit();
  out.p50 = Percentile(milliseconds, kPercentMedian);
  out.p99 = Percentile(milliseconds, kPercentTail);
  double sum = 0;
  for (double ms : milliseconds) sum += ms;
  out.mean = sum / static_cast<double>(milliseconds.size());
  return true;
}

// One core, as a phone gives a game's main thread: the frame must not lean on others.
void PinToOneCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpu = sched_getcpu();
  CPU_SET(cpu < 0 ? 0 : cpu, &set);
  sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace

// Usage: frame_bench [--screenshots DIR] [--scenario NAME]
//   --screenshots: the last frame of each scenario, to see what was timed;
//   --scenario: only the scenario of that name (to profile it).
int main(int argc, char** argv) {
  std::string shots, only;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--screenshots") shots = argv[i + 1];
    if (std::string(argv[i]) == "--scenario") only = argv[i + 1];
  }
  PinToOneCore();
  engine::Log::ResetSinks(false);  // quiet: the game's log lines are not what is measured
  game::RegisterGame();
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "barber_frame_bench";
  std::printf("frame_bench: %d x %d headless, one core, %d frames per scenario\n", kWidth, kHeight, kTimedFrames);
  std::printf("%-28s %8s %8s %8s\n", "scenario", "p50 ms", "p99 ms", "mean ms");
  int failures = 0;
  for (const Scenario& scenario : Scenarios()) {
    if (!only.empty() && scenario.name != only) continue;
    Timing t;
    if (!Measure(scenario, scratch, shots, t)) {
      ++failures;
      continue;
    }
    std::printf("%-28s %8.2f %8.2f %8.2f\n", scenario.name.c_str(), t.p50, t.p99, t.mean);
  }
  std::filesystem::remove_all(scratch);
  return failures == 0 ? 0 : 1;
}
