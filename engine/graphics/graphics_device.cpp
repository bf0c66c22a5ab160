#include "engine/graphics/graphics_device.h"
#include "engine/graphics/letterbox.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/input.h"
#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace engine {

namespace {
// SDL's name for the headless video driver.
constexpr const char* kOffscreenDriver = "offscreen";
// SDL's name for its CPU renderer: the same pixels on every machine.
constexpr const char* kSoftwareRenderer = "software";
// SDL_HINT_RENDER_SCALE_QUALITY value for nearest-neighbour sampling.
constexpr const char* kNearestScaling = "nearest";
// SDL_HINT_FRAMEBUFFER_ACCELERATION value that turns it off.
constexpr const char* kNoAcceleration = "0";

std::unique_ptr<GraphicsDevice>& Slot() {
  // Never destroyed, so textures freed during static destruction can still ask for the device.
  static auto* device = new std::unique_ptr<GraphicsDevice>();
  static const bool registered = StaticRegistry::Register("engine.GraphicsDevice", [] { GraphicsDevice::Close(); });
  (void)registered;
  return *device;
}
uint64_t& GenerationCounter() {
  static uint64_t generation = 0;
  return generation;
}
std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// When the program started, as near as a library can tell: its statics are set up before main.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();
bool& FirstFrameReported() {
  static bool reported = false;  // once per process, like the start it measures from
  return reported;
}

std::shared_ptr<RenderTexture> NewScreenTarget(int width, int height) {
  auto screen = RenderTexture::Create(width, height, "Screen");
  screen->tracksChanges(false);  // nobody asks the screen what changed
  screen->Clear(Color::black());
  return screen;
}
}  // namespace

struct GraphicsDevice::Impl {
  WindowMode mode = WindowMode::None;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // the "window" of a windowless device
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<RenderTexture> screen;
  uint64_t generation = 0;
  int width = 0;
  int height = 0;
  int presents = 0;

  ~Impl() {
    // GPU copies die with the renderer; textures notice the generation change and rebuild.
    screen.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GraphicsDevice::~GraphicsDevice() = default;

Status GraphicsDevice::Open(const GraphicsDeviceOptions& options) {
  Close();
  auto impl = std::make_unique<Impl>();
  impl->mode = options.window;
  impl->width = options.width > 0 ? options.width : Screen::width();
  impl->height = options.height > 0 ? options.height : Screen::height();
  if (impl->width <= 0 || impl->height <= 0) return Status::Fail("graphics device: the screen size is empty");

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kNearestScaling);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, kSoftwareRenderer);
  if (options.window == WindowMode::None) {
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, impl->width, impl->height, 32, detail::kGpuFormat);
    if (!impl->surface) return Status::Fail(SdlError("graphics device: no surface"));
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) return Status::Fail(SdlError("graphics device: no software renderer"));
  } else {
    if (options.window == WindowMode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
    // Present the software frame through the video driver's own framebuffer (X11 shared memory),
    // not through a GL context made for it: without a GPU that context is Mesa's software
    // rasteriser, a dozen threads and 90 MB more, and slower (a window went from 6.1 to 4.0 ms
    // a frame without it).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, kNoAcceleration);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Status::Fail(SdlError("graphics device: SDL video"));
    impl->videoStarted = true;
    Uint32 flags =
        options.window == WindowMode::Visible ? (SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE) : SDL_WINDOW_HIDDEN;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    impl->width, impl->height, flags);
    if (!impl->window) return Status::Fail(SdlError("graphics device: no window"));
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!impl->renderer) return Status::Fail(SdlError("graphics device: no software renderer"));
  }
  impl->generation = ++GenerationCounter();
  Slot().reset(new GraphicsDevice(std::move(impl)));
  GraphicsDevice& device = *Slot();
  Screen::Set(device.width(), device.height());
  device.impl_->screen = NewScreenTarget(device.width(), device.height());
  return Status::Ok();
}

void GraphicsDevice::Close() {
  // Take it out of the slot first so that textures freed during teardown see no open device.
  std::unique_ptr<GraphicsDevice> closing = std::move(Slot());
  closing.reset();
}

GraphicsDevice* GraphicsDevice::current() { return Slot().get(); }

GraphicsDevice* GraphicsDevice::Require() {
  if (Slot()) return Slot().get();
  Status opened = Open({});
  if (!opened) {
    Log::Error(opened.error());
    return nullptr;
  }
  return Slot().get();
}

int GraphicsDevice::width() const { return impl_->width; }
int GraphicsDevice::height() const { return impl_->height; }
WindowMode GraphicsDevice::windowMode() const { return impl_->mode; }
const std::shared_ptr<RenderTexture>& GraphicsDevice::screenTarget() const { return impl_->screen; }
int GraphicsDevice::presentCount() const { return impl_->presents; }
uint64_t GraphicsDevice::generation() const { return impl_->generation; }

Status GraphicsDevice::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return Status::Fail("graphics device: cannot resize to an empty screen");
  if (width == impl_->width && height == impl_->height) return Status::Ok();
  if (impl_->surface) {
    // A windowless renderer draws on its surface, so the device is reopened at the new size
    // (this object is gone when Open returns).
    return Open({WindowMode::None, width, height, {}});
  }
  if (impl_->window) SDL_SetWindowSize(impl_->window, width, height);
  impl_->width = width;
  impl_->height = height;
  Screen::Set(width, height);
  impl_->screen = NewScreenTarget(width, height);
  return Status::Ok();
}

void GraphicsDevice::Present() {
  // A windowless device has nobody to show the frame to; the screen target already holds it.
  SDL_Texture* screen = impl_->mode == WindowMode::None ? nullptr : detail::GpuAccess::ForDrawing(*impl_->screen);
  if (screen) {
    detail::TargetScope toWindow(impl_->renderer, nullptr);
    SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
    // Letter-box the screen picture into the window, whatever size the player made it.
    int ww = impl_->width, wh = impl_->height;
    SDL_GetRendererOutputSize(impl_->renderer, &ww, &wh);
    Letterbox box = Letterbox::Fit(impl_->width, impl_->height, ww, wh);
    SDL_Rect dst{static_cast<int>(box.offsetX), static_cast<int>(box.offsetY),
                 static_cast<int>(impl_->width * box.scale + 0.5f), static_cast<int>(impl_->height * box.scale + 0.5f)};
    if (dst.x > 0 || dst.y > 0 || dst.w < ww || dst.h < wh) {  // bars beside the picture
      SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
      SDL_RenderClear(impl_->renderer);
    }
    SDL_RenderCopy(impl_->renderer, screen, nullptr, &dst);
    SDL_RenderPresent(impl_->renderer);
    if (!FirstFrameReported()) {
      FirstFrameReported() = true;
      const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - kProgramStart;
      // A measurement for whoever starts the program, not a line of the game's log: it differs
      // from run to run, and a replayed session must log what the recorded one did.
      std::fprintf(stderr, "barber: first frame shown %.1f ms after the start\n", since.count());
    }
  }
  ++impl_->presents;
}

std::shared_ptr<Texture2D> GraphicsDevice::ReadScreen() {
  auto shot = impl_->screen->Snapshot();
  shot->name = "Screenshot";
  return shot;
}

Status GraphicsDevice::SaveScreenshot(const std::string& path) { return ReadScreen()->SavePNG(path); }

// ---------------------------------------------------------------- GPU access

namespace detail {

SDL_Renderer* GpuAccess::CurrentRenderer() {
  GraphicsDevice* device = GraphicsDevice::current();
  return device ? device->impl_->renderer : nullptr;
}

uint64_t GpuAccess::CurrentGeneration() {
  GraphicsDevice* device = GraphicsDevice::current();
  return device ? device->impl_->generation : 0;
}

}  // namespace detail

}  // namespace engine
