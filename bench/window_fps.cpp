// Frames per second of the game in a real window, as a player sees it: the start menu for a few
// seconds at the program's 60 fps cap, then as fast as it goes. Needs a display; on a machine
// without a GPU run it under Xvfb (scripts/window_fps.sh does).
//
// Usage: window_fps [seconds per run]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/runtime.h"
#include "game/game_setup.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kCap = 60;
constexpr int kUncapped = 100000;
constexpr double kDefaultSeconds = 5.0;
constexpr int kSettleFrames = 30;

// Frames per second over `seconds` of the start menu at `cap`.
double Run(int cap, double seconds, const std::filesystem::path& data) {
  engine::RuntimeOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.maxFramesPerSecond = cap;
  options.dataFolder = data.string();
  options.assetsFolder = BARBER_ASSETS_DIR;
  std::filesystem::remove_all(data);
  auto started = engine::Runtime::Start(options);
  if (!started) {
    std::fprintf(stderr, "window_fps: %s\n", started.error().c_str());
    return 0.0;
  }
  engine::Runtime& runtime = *started.value();
  game::StartGame();
  for (int i = 0; i < kSettleFrames; ++i) runtime.RunFrame();
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  double elapsed = 0.0;
  while (elapsed < seconds) {
    runtime.RunFrame();
    ++frames;
    elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  runtime.Quit();
  return frames / elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "window_fps: no display (run it under xvfb-run, see scripts/window_fps.sh)\n");
    return 2;
  }
  const double seconds = argc > 1 ? std::atof(argv[1]) : kDefaultSeconds;
  engine::Log::ResetSinks(false);
  game::RegisterGame();
  const auto data = std::filesystem::temp_directory_path() / "barber_window_fps";
  const double capped = Run(kCap, seconds, data);
  const double uncapped = Run(kUncapped, seconds, data);
  std::filesystem::remove_all(data);
  std::printf("window %d x %d, start menu: %.1f fps at the %d fps cap; %.1f fps uncapped (%.2f ms a frame)\n", kWidth,
              kHeight, capped, kCap, uncapped, uncapped > 0 ? 1000.0 / uncapped : 0.0);
  return capped >= kCap - 1 ? 0 : 1;
}
