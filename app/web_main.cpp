// The barber program in a browser page: the same options as the desktop program (the page turns
// its query string into them), the game's assets and fonts bundled at fixed paths, saves in a data
// folder kept in the page's IndexedDB, frames driven by the browser.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/demo_scene.h"
#include "app/options.h"
#include "app/web_frame_stats.h"
#include "engine/core/scene.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/persistent_folder.h"
#include "engine/platform/runtime.h"
#include "engine/store/store.h"
#include "game/game_setup.h"

namespace {

// Where the page's file package puts things (see app/CMakeLists.txt).
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kFontFolder = "/fonts";
// Mounted on IndexedDB.
constexpr const char* kDataFolder = "/data";

struct WebProgram {
  app::Options options;
  std::unique_ptr<engine::Runtime> runtime;
  app::WebFrameStats stats;
  long frames = 0;
  bool failed = false;
};

WebProgram& Program() {
  static WebProgram program;
  return program;
}

// What the page hears of the program (see app/web/index.html). The bodies are JavaScript.
// clang-format off
EM_JS(void, PageShowError, (const char* message), {
  if (Module.barberShowError) Module.barberShowError(UTF8ToString(message));
});
EM_JS(void, PageStarted, (), {
  if (Module.barberStarted) Module.barberStarted();
});
EM_JS(void, PageStopped, (int failed), {
  if (Module.barberStopped) Module.barberStopped(failed);
});
// clang-format on

// Tells the page the game could not start; it shows the message instead of the canvas.
void ShowError(const std::string& message) {
  std::fprintf(stderr, "barber: %s\n", message.c_str());
  PageShowError(message.c_str());
}

bool Start(WebProgram& p) {
  if (const std::string error = engine::PersistentFolder::LoadError(); !error.empty()) {
    std::fprintf(stderr,
                 "barber: saved progress cannot be read from the browser storage (%s); playing without saving\n",
                 error.c_str());
  }
  engine::RuntimeOptions ro;
  ro.width = p.options.width;
  ro.height = p.options.height;
  ro.fixedFrameTime = p.options.frames.has_value();
  ro.hostPacesFrames = true;
  ro.dataFolder = p.options.dataFolder;
  ro.assetsFolder = p.options.assetsFolder;
  ro.bundledFontFolder = kFontFolder;
  // The scripted player taps through levels only: ads close and consent accepts by themselves.
  if (p.options.autoplay) ro.unattended = true;
  auto runtime = engine::Runtime::Start(ro);
  if (!runtime) {
    ShowError(runtime.error());
    return false;
  }
  p.runtime = std::move(runtime.value());
  if (p.options.autoplay) app::StartAutoplay(p.runtime->world(), {p.options.skill, p.options.levels, p.options.seed});
  if (p.options.demo) {
    engine::SceneManager::LoadScene(app::kDemoSceneName);
  } else {
    game::StartGame();
  }
  PageStarted();
  return true;
}

// One browser frame: waits for the saved data, starts the game, then runs its frames.
bool Frame() {
  WebProgram& p = Program();
  if (!p.runtime) {
    if (!engine::PersistentFolder::Loaded()) return true;
    if (!Start(p)) {
      p.failed = true;
      return false;
    }
  }
  const auto begin = std::chrono::steady_clock::now();
  p.runtime->RunFrame();
  p.stats.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  ++p.frames;
  return !p.runtime->quitRequested() && (!p.options.frames || p.frames < *p.options.frames);
}

void Finish() {
  WebProgram& p = Program();
  // The page's canvas goes blank with the window, so the last frame is kept as the desktop
  // program keeps it: in the file --screenshot names (in the page's memory).
  if (p.runtime && !p.options.screenshot.empty()) {
    if (auto s = p.runtime->SaveScreenshot(p.options.screenshot); !s) ShowError(s.error());
  }
  if (p.runtime) p.runtime->Quit();
  p.runtime.reset();
  engine::PersistentFolder::Sync();
  PageStopped(p.failed ? 1 : 0);
}

}  // namespace

// ---- For the page and its tests (called with Module.ccall).
extern "C" {

// {"frames":N,"meanMs":..,"p50Ms":..,"p95Ms":..,"maxMs":..}: the time the game spent per frame.
EMSCRIPTEN_KEEPALIVE const char* barber_frame_stats() {
  static std::string text;
  text = Program().stats.ToJson();
  return text.c_str();
}

// A stored string value, "" when the key is missing or holds an int.
EMSCRIPTEN_KEEPALIVE const char* barber_saved_string(const char* key) {
  static std::string text;
  text = key ? engine::Prefs::GetString(key) : std::string();
  return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.error.empty()) {
    ShowError(parsed.error);
    return 2;
  }
  if (!parsed.options.inputScript.empty()) {
    // Its file would have to be in the page's package.
    ShowError("--input-script is for the desktop program; the page has no files of its own to read");
    return 2;
  }
  WebProgram& p = Program();
  p.options = parsed.options;
  if (p.options.assetsFolder.empty()) p.options.assetsFolder = kAssetsFolder;
  // Only the folder on IndexedDB keeps anything.
  p.options.dataFolder = kDataFolder;
  game::RegisterGame();
  app::RegisterDemoScene();
  engine::PersistentFolder::Mount(p.options.dataFolder);
  engine::RunMainLoop(Frame, Finish);
  return 0;
}
