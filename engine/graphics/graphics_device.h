#pragma once
// The graphics device: SDL video, an optional window and a SOFTWARE SDL renderer, so the same
// pixels come out on every machine, with or without a display.
//
// Initialisation is explicit or lazy: the program calls GraphicsDevice::Open with the window it
// wants; anything that needs the GPU while no device is open (drawing, render textures, read-back)
// opens a windowless one of the Screen size (see GraphicsDevice::Require). One device exists at
// a time; the static reset between tests closes it.
//
// Frames are drawn into an offscreen screen target (a RenderTexture of the screen size) that
// Present() copies to the window, so ReadScreen() and SaveScreenshot() give the same picture with
// a visible window, an offscreen one, or none.
//
// GPU copies of textures die with the device; textures keep their CPU side and rebuild lazily.
#include <memory>
#include <string>

#include "engine/base/result.h"

namespace engine {

class RenderTexture;
class Texture2D;
namespace detail {
class GpuAccess;
}

enum class WindowMode {
  None,       // no window, no SDL video: a software renderer on a memory surface (tests)
  Offscreen,  // a window on SDL's "offscreen" video driver (headless program runs)
  Visible,    // a real desktop window
};

struct GraphicsDeviceOptions {
  WindowMode window = WindowMode::None;
  int width = 0;  // 0: Screen::width() / Screen::height()
  int height = 0;
  std::string title = "Game";
};

class GraphicsDevice {
 public:
  // --- lifetime
  // Closes any open device, then opens a new one; Screen takes its size.
  static Status Open(const GraphicsDeviceOptions& options);
  static void Close();
  static GraphicsDevice* current();
  // The open device, or a windowless one opened now; null (with an error logged) on failure.
  static GraphicsDevice* Require();
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // --- screen
  int width() const;
  int height() const;
  WindowMode windowMode() const;
  // A new screen size: the screen target is remade (cleared) and Screen takes the size.
  Status Resize(int width, int height);
  // What screen cameras and overlays draw into.
  const std::shared_ptr<RenderTexture>& screenTarget() const;

  // --- frames
  // Copies the screen target to the window (if any) and shows it.
  void Present();
  int presentCount() const;

  // --- screenshots
  std::shared_ptr<Texture2D> ReadScreen();
  Status SaveScreenshot(const std::string& path);

  // Moves on with every device opened; GPU copies made under another generation are stale.
  uint64_t generation() const;

 private:
  friend class detail::GpuAccess;
  struct Impl;
  explicit GraphicsDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
