/*
 * Draws a frame as cameras without a target texture, then overlays, then present, and keeps the
 * one overlay list shared by the whole process. Adding an overlay hands back a registration that
 * holds just an id, which it looks up in the list again whenever it is reset or queried.
 * ScreenIsDrawn goes by the type of the system in the Render slot, so installing NoScreenDrawing
 * there is what turns its answer to false.
 */
#include "engine/graphics/render_system.h"

#include <algorithm>
#include <vector>

#include "engine/base/static_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/painter.h"

namespace engine {

namespace {
struct Overlay {
  uint64_t id;
  int order;
  RenderOverlays::Drawer drawer;
};
struct OverlayList {
  std::vector<Overlay> overlays;  // sorted by order, then id
  // Starts at 1 because id 0 marks a registration that holds nothing.
  uint64_t nextId = 1;
};
OverlayList& Overlays() {
  // Never destroyed: registrations held in statics may unregister during static destruction.
  static auto* list = new OverlayList();
  // The reset leaves nextId running, so a registration from before it can never match, and remove,
  // an overlay added later.
  static const bool registered = StaticRegistry::Register("engine.RenderOverlays", [] { list->overlays.clear(); });
  (void)registered;
  return *list;
}
}  // namespace

// ---------------------------------------------------------------- render system

RenderSystem& RenderSystem::Install(World& world) {
  return static_cast<RenderSystem&>(world.InstallSystem(FrameSlot::Render, std::make_unique<RenderSystem>()));
}

void RenderSystem::Render() {
  GraphicsDevice* device = GraphicsDevice::Require();
  if (!device) return;
  std::vector<Camera*> screenCameras;
  for (Camera* camera : Camera::allCameras()) {
    if (!camera->targetTexture()) screenCameras.push_back(camera);
  }
  // Stable, so cameras of equal depth keep their order from allCameras().
  std::stable_sort(screenCameras.begin(), screenCameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  for (Camera* camera : screenCameras) camera->Render();
  {
    Painter screen(device->screenTarget());
    RenderOverlays::DrawAll(screen);
  }
  device->Present();
  ++frames_;
}

NoScreenDrawing& NoScreenDrawing::Install(World& world) {
  return static_cast<NoScreenDrawing&>(world.InstallSystem(FrameSlot::Render, std::make_unique<NoScreenDrawing>()));
}

bool ScreenIsDrawn() {
  if (!World::HasCurrent()) return true;
  return dynamic_cast<const NoScreenDrawing*>(World::Current().GetSystem(FrameSlot::Render)) == nullptr;
}

// ---------------------------------------------------------------- overlays

OverlayRegistration& OverlayRegistration::operator=(OverlayRegistration&& o) noexcept {
  // Without this check, moving a registration onto itself would remove its own overlay.
  if (this != &o) {
    reset();
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void OverlayRegistration::reset() {
  if (id_ == 0) return;
  auto& list = Overlays().overlays;
  std::erase_if(list, [this](const Overlay& o) { return o.id == id_; });
  id_ = 0;
}

bool OverlayRegistration::active() const {
  if (id_ == 0) return false;
  const auto& list = Overlays().overlays;
  return std::any_of(list.begin(), list.end(), [this](const Overlay& o) { return o.id == id_; });
}

OverlayRegistration RenderOverlays::Add(int order, Drawer drawer) {
  OverlayList& list = Overlays();
  const uint64_t id = list.nextId++;
  // Finds the place after all equal orders: with 0, 5, 5 in the list, a new 5 goes last and a 3
  // goes to index 1.
  auto at = std::upper_bound(list.overlays.begin(), list.overlays.end(), order,
                             [](int value, const Overlay& o) { return value < o.order; });
  list.overlays.insert(at, {id, order, std::move(drawer)});
  return OverlayRegistration(id);
}

size_t RenderOverlays::Count() { return Overlays().overlays.size(); }

void RenderOverlays::DrawAll(Painter& screen) {
  // A snapshot: drawers may register or unregister overlays while they draw.
  std::vector<Overlay> snapshot = Overlays().overlays;
  // An overlay removed by an earlier drawer still runs in this pass, from its copy; one added
  // meanwhile waits for the next.
  for (const Overlay& o : snapshot) {
    if (o.drawer) o.drawer(screen);
  }
}

}  // namespace engine
