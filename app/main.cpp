// The barber program: a window (or headless), the game's scenes, the frame loop.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/demo_scene.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/session.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/runtime.h"
#include "engine/resources/resources.h"
#include "engine/services/ui_save_notice.h"
#include "game/game_setup.h"

namespace {

constexpr const char* kLogFileName = "barber.log";  // the runtime's log in the data folder
// Where a stuck automatic player leaves the screen it was stuck on, when no --screenshot is given.
constexpr const char* kStuckScreenshotName = "autoplay-stuck.png";

volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::string FaultCount(size_t faults) { return std::to_string(faults) + (faults == 1 ? " fault" : " faults"); }

int CheckContent(const app::Options& o) {
  engine::Resources::SetRoot(o.assetsFolder);
  std::vector<std::string> faults = game::CheckContent();
  for (const auto& f : faults) std::printf("%s\n", f.c_str());
  if (faults.empty()) {
    std::printf("content check: no faults\n");
    return 0;
  }
  std::printf("content check: %s\n", FaultCount(faults.size()).c_str());
  return 1;
}

// A start the program refuses: every line to stderr and to barber.log, where a player who only
// sees the window close can still find why.
int Refuse(const app::Options& o, const std::vector<std::string>& lines) {
  std::shared_ptr<engine::FileSink> log;
  if (engine::EnsureFolder(o.dataFolder)) {
    log = std::make_shared<engine::FileSink>((std::filesystem::path(o.dataFolder) / kLogFileName).string());
  }
  for (const auto& line : lines) {
    std::fprintf(stderr, "barber: %s\n", line.c_str());
    if (log && log->ok()) log->Write(engine::LogLevel::Error, "barber: " + line);
  }
  return 1;
}

// The game relies on its content being sound; a fault found now would otherwise break a level
// later, or start the game with no levels at all.
std::vector<std::string> ContentRefusal(const app::Options& o) {
  engine::Resources::SetRoot(o.assetsFolder);
  std::vector<std::string> faults = game::CheckContent();
  if (faults.empty()) return {};
  faults.insert(faults.begin(),
                "the game's content has " + FaultCount(faults.size()) + " (see barber --check-content):");
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "barber: %s\n", parsed.error.c_str());
    return 2;
  }
  app::Options o = parsed.options;
  if (o.help) {
    std::printf("%s", app::HelpText().c_str());
    return 0;
  }
  if (o.version) {
    std::printf("barber %s\n", BARBER_VERSION);
    return 0;
  }
  if (o.assetsFolder.empty()) o.assetsFolder = BARBER_ASSETS_DIR;
  app::Session session;  // recorded, or a replay
  if (auto failure = session.Prepare(o)) {
    std::fprintf(stderr, "barber: %s\n", failure->message.c_str());
    return failure->exitCode;
  }
  if (o.dataFolder.empty()) o.dataFolder = engine::DefaultDataFolder("barber");
  game::RegisterGame();
  app::RegisterDemoScene();
  if (o.checkContent) return CheckContent(o);
  if (!o.demo) {
    if (auto refusal = ContentRefusal(o); !refusal.empty()) return Refuse(o, refusal);
  }

  std::optional<app::InputScriptPlayer> script;
  if (!o.inputScript.empty()) {
    auto actions = app::LoadInputScript(o.inputScript);
    if (!actions) {
      std::fprintf(stderr, "barber: %s\n", actions.error().c_str());
      return 2;
    }
    script.emplace(std::move(actions.value()), o.width, o.height);
  }

  if (!o.headless && !HasDisplay()) {
    o.headless = true;
    std::fprintf(stderr, "barber: no display found, running headless%s\n",
                 o.frames ? "" : " until interrupted (Ctrl+C)");
  }

  engine::RuntimeOptions ro;
  ro.headless = o.headless;
  // Counted frames, and headless autoplay, step a fixed 1/60 s without waiting: as fast as the
  // machine allows, the same game on every machine.
  ro.fixedFrameTime = o.frames.has_value() || (o.autoplay && o.headless);
  ro.width = o.width;
  ro.height = o.height;
  ro.dataFolder = o.dataFolder;
  ro.assetsFolder = o.assetsFolder;
  // The scripted player taps through levels only: ads close and consent accepts by themselves.
  if (o.autoplay) ro.unattended = true;
  session.Configure(ro);
  auto runtime = engine::Runtime::Start(ro);
  if (!runtime) return Refuse(o, {runtime.error()});
  engine::Runtime& rt = *runtime.value();
  engine::SaveNotice::Install();  // tells the player on screen when progress is not being saved
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);

  std::shared_ptr<app::autoplay::Player> player;
  if (o.autoplay) {
    // One line per level, written as it happens: a pipe or a file sees each line at once, and a
    // kill loses none that was printed.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    player = app::StartAutoplay(rt.world(), {o.skill, o.levels, o.seed});
  }
  const bool screenSkipped = player && o.headless && o.screenshot.empty();
  if (screenSkipped) app::SkipScreenDrawing(rt.world());
  if (auto failure = session.Begin(rt)) {
    std::fprintf(stderr, "barber: %s\n", failure->message.c_str());
    return failure->exitCode;
  }
  if (o.demo) {
    engine::SceneManager::LoadScene(app::kDemoSceneName);
  } else {
    game::StartGame();
  }

  for (long frame = 0; !o.frames || frame < *o.frames; ++frame) {
    if (script) script->BeforeFrame(frame);
    if (!session.RunFrame(rt)) break;
    if (rt.quitRequested() || g_interrupted) break;
    if (player && player->finished()) break;
  }
  int status = player ? player->exitStatus() : 0;
  std::string screenshot = o.screenshot;
  if (status != 0 && screenshot.empty())
    screenshot = (std::filesystem::path(o.dataFolder) / kStuckScreenshotName).string();
  if (!screenshot.empty() && screenSkipped) {
    app::ShowScreenAgain(rt.world());
    session.RunFrame(rt);
  }
  if (!screenshot.empty()) {
    if (status != 0) std::printf("autoplay: the screen it was stuck on: %s\n", screenshot.c_str());
    if (auto s = rt.SaveScreenshot(screenshot); !s) {
      std::fprintf(stderr, "barber: %s\n", s.error().c_str());
      status = 1;
    }
  }
  rt.Quit();
  return session.End(status, g_interrupted != 0);
}
