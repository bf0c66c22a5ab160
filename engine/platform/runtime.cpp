#include "engine/platform/runtime.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_system.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/persistent_folder.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/syncing_store.h"
#include "engine/resources/resources.h"
#include "engine/services/services.h"
#include "engine/services/ui_ad_presenter.h"
#include "engine/services/ui_consent_dialog.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

namespace engine {

struct Runtime::Impl {
  RuntimeOptions options;
  std::shared_ptr<FileSink> logFile;
  std::unique_ptr<World> world;
  std::optional<FramePacer> pacer;
  std::chrono::steady_clock::time_point givenFrameDue;
  bool quit = false;
};

Result<std::unique_ptr<Runtime>> Runtime::Start(const RuntimeOptions& options) {
  using R = Result<std::unique_ptr<Runtime>>;
  if (auto s = EnsureFolder(options.dataFolder); !s) return R::Fail(s.error());
  std::unique_ptr<Runtime> rt(new Runtime());
  rt->impl_ = std::make_unique<Impl>();
  Impl& m = *rt->impl_;
  m.options = options;

  m.logFile = std::make_shared<FileSink>((std::filesystem::path(options.dataFolder) / "barber.log").string());
  if (m.logFile->ok()) Log::AddSink(m.logFile);

  // The store's message says what is wrong and what is safe to do about it.
  auto store = OpenSqliteStore((std::filesystem::path(options.dataFolder) / "store.sqlite").string());
  if (!store) return R::Fail(store.error());
  // Every change on disk is copied to where the folder persists (nothing to do on the desktop).
  Prefs::Use(SyncAfterCommits(store.value(), [] { PersistentFolder::Sync(); }));
  Resources::SetRoot(options.assetsFolder);
  Text::SetBundledFontFolder(options.bundledFontFolder);
  Services::SetDataFolder(options.dataFolder);
  if (options.headless) AudioSystem::SetSilent(true);

  WorldOptions wo;
  const bool fixed = (options.headless || options.fixedFrameTime) && !options.givenFrameTimes;
  wo.fixedFrameTime = fixed ? 1.0f / 60.0f : 0.0f;
  m.world = std::make_unique<World>(wo);

  GraphicsDeviceOptions go;
  go.window = options.headless ? WindowMode::Offscreen : WindowMode::Visible;
  go.width = options.width;
  go.height = options.height;
  go.title = options.title;
  if (auto s = GraphicsDevice::Open(go); !s) return R::Fail(s.error());
  RenderSystem::Install(*m.world);
  m.world->SetInputSource(std::make_shared<SdlInputSource>());
  // In-game ad and consent overlays; headless runs close them by themselves so they never stick.
  const bool unattended = options.unattended.value_or(options.headless);
  Services::SetPresenter(UiAdPresenter::Create({.autoCloseAfterCountdown = unattended}));
  Services::SetConsent(UiConsentDialog::Create({.autoAccept = unattended}));
  m.pacer.emplace(options.maxFramesPerSecond, std::chrono::steady_clock::now());
  m.givenFrameDue = std::chrono::steady_clock::now();
  return rt;
}

Runtime::~Runtime() {
  if (impl_) Quit();
}

World& Runtime::world() { return *impl_->world; }

void Runtime::RunFrame() {
  Impl& m = *impl_;
  float dt = 0;
  if (!m.options.headless) {
    // No vsync with the software renderer: hold the frame rate by sleeping out the frame. A host
    // that paces the frames itself (a browser's animation frames) is not slept in.
    if (!m.options.hostPacesFrames) std::this_thread::sleep_until(m.pacer->nextTickAt());
    dt = static_cast<float>(m.pacer->TicksAt(std::chrono::steady_clock::now())) * m.pacer->tickSeconds();
  }
  m.world->RunFrame(dt);
}

void Runtime::RunFrame(float seconds) {
  Impl& m = *impl_;
  if (!m.options.headless) {
    using clock = std::chrono::steady_clock;
    m.givenFrameDue += std::chrono::duration_cast<clock::duration>(std::chrono::duration<float>(seconds));
    const auto now = clock::now();
    // Behind by more than the longest paced frame: start the schedule again from now.
    const auto slack = std::chrono::duration<float>(m.pacer->tickSeconds() * FramePacer::kMaxTicksPerFrame);
    if (m.givenFrameDue + std::chrono::duration_cast<clock::duration>(slack) < now) m.givenFrameDue = now;
    std::this_thread::sleep_until(m.givenFrameDue);
  }
  m.world->RunFrame(seconds);
}

bool Runtime::quitRequested() const { return impl_->world->quitRequested(); }

Status Runtime::SaveScreenshot(const std::string& path) {
  GraphicsDevice* device = GraphicsDevice::current();
  if (!device) return Status::Fail(path + ": no screen to save");
  return device->SaveScreenshot(path);
}

void Runtime::Quit() {
  Impl& m = *impl_;
  if (m.quit) return;
  m.quit = true;
  if (m.world) {
    m.world->Quit();
    m.world.reset();
    GraphicsDevice::Close();
  }
  if (m.logFile) Log::RemoveSink(m.logFile);
}

}  // namespace engine
