#pragma once
// The runtime wires one world to the platform: the data folder (log file, store, analytics), the
// assets folder, the graphics device (a window, or SDL's offscreen driver when headless), the
// render system and SDL input. The program makes one, runs frames and quits it.
//
// Lifetime: the runtime owns the world and the render system; Quit() runs the application-quit
// callbacks and tears the world down, and destruction quits if that has not happened.
#include <memory>
#include <optional>
#include <string>

#include "engine/base/result.h"

namespace engine {

class World;
class LogSink;
class RenderSystem;

struct RuntimeOptions {
  bool headless = false;
  int width = 540;
  int height = 960;
  std::string title = "Barber";
  std::string dataFolder;    // required
  std::string assetsFolder;  // required
  int maxFramesPerSecond = 60;
  // Frames of exactly 1/60 s instead of the real elapsed time: always when headless, and for
  // counted runs (--frames), so the same command gives the same picture with or without a window.
  bool fixedFrameTime = false;
  // Frames last what RunFrame(seconds) says, headless or not: replays take them from a recording.
  bool givenFrameTimes = false;
  // Ads close and the consent dialog accepts by themselves, so nobody needs to be there.
  // Unset: when headless. A replay sets what its session had.
  std::optional<bool> unattended;
  // The host calls the frames at its own rate (a browser's animation frames): RunFrame does not
  // sleep to hold maxFramesPerSecond, which in a page would only block it.
  bool hostPacesFrames = false;
  // Copies of the default fonts shipped with the program (see Text::SetBundledFontFolder); empty
  // to use the system's fonts only.
  std::string bundledFontFolder;
};

class Runtime {
 public:
  // Fails with a message for people: a store that cannot be opened names its file.
  static Result<std::unique_ptr<Runtime>> Start(const RuntimeOptions& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  World& world();
  // One frame: fixed 1/60 s when asked or headless, else the real time since the last frame in
  // whole ticks of the frame period (frame_pacer.h).
  void RunFrame();
  // One frame of `seconds` (givenFrameTimes). With a window it first waits until that long after
  // the previous frame, so a replay runs at the recorded speed; headless it runs at once.
  void RunFrame(float seconds);
  bool quitRequested() const;
  Status SaveScreenshot(const std::string& path);
  void Quit();

 private:
  Runtime() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
