#include "engine/platform/main_loop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
  std::function<bool()> frame;
  std::function<void()> finish;
};

// The page has one loop; it lives until its last frame, after main() has returned.
std::unique_ptr<BrowserLoop>& CurrentLoop() {
  static std::unique_ptr<BrowserLoop> loop;
  return loop;
}

void RunBrowserFrame() {
  if (!CurrentLoop() || CurrentLoop()->frame()) return;
  emscripten_cancel_main_loop();
  std::unique_ptr<BrowserLoop> ended = std::move(CurrentLoop());
  if (ended->finish) ended->finish();
}

}  // namespace

void RunMainLoop(std::function<bool()> frame, std::function<void()> finish) {
  CurrentLoop() = std::make_unique<BrowserLoop>(BrowserLoop{std::move(frame), std::move(finish)});
  // 0 frames per second: at the display's rate (requestAnimationFrame). No simulated infinite
  // loop: main() returns and the runtime stays alive for the callbacks.
  emscripten_set_main_loop(RunBrowserFrame, 0, false);
}

#else

void RunMainLoop(std::function<bool()> frame, std::function<void()> finish) {
  while (frame()) {
  }
  if (finish) finish();
}

#endif

}  // namespace engine
