#pragma once
// The frame's rendering, installed in the world's Render slot:
//
//   RenderSystem::Install(world);   // the world owns it from then on
//
// Each frame it renders every enabled screen camera (no target texture) in depth order (ties in
// hierarchy order), then the overlays in their order, then presents. Cameras with a target
// texture render only when their Render() is called.
//
// A run whose screen nobody looks at (headless, no screenshot) installs NoScreenDrawing instead:
// nothing is drawn or presented, and cameras whose picture only the screen shows skip their
// renders (Camera::showsOnScreenOnly) while ScreenIsDrawn() says no.
//
// Lifetime: the world owns its render system and destroys it when it goes (or when another system
// is installed in the slot).
#include <functional>
#include <memory>

#include "engine/core/world.h"

namespace engine {

class Painter;

class RenderSystem final : public FrameSystem {
 public:
  RenderSystem() = default;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Installs a new render system in the world's Render slot.
  static RenderSystem& Install(World& world);

  // --- FrameSystem
  void Render() override;
  int frameCount() const { return frames_; }

 private:
  int frames_ = 0;
};

// The Render slot of a run whose screen nobody looks at: it draws and presents nothing.
class NoScreenDrawing final : public FrameSystem {
 public:
  static NoScreenDrawing& Install(World& world);
};

// False while the current world's Render slot holds NoScreenDrawing; true otherwise (also when no
// world or no render system is there, so a camera rendered by hand always draws).
bool ScreenIsDrawn();

// Keeps an overlay registered while it lives; destroying (or resetting) it removes the overlay.
// Move-only. Removing an overlay that the static reset already dropped does nothing.
class OverlayRegistration {
 public:
  OverlayRegistration() = default;
  explicit OverlayRegistration(uint64_t id) : id_(id) {}
  ~OverlayRegistration() { reset(); }
  OverlayRegistration(OverlayRegistration&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  OverlayRegistration& operator=(OverlayRegistration&& o) noexcept;
  OverlayRegistration(const OverlayRegistration&) = delete;
  OverlayRegistration& operator=(const OverlayRegistration&) = delete;
  void reset();
  bool active() const;

 private:
  uint64_t id_ = 0;
};

// Drawers that paint over the screen after the screen cameras (the interface canvas). Each gets a
// Painter on the screen target, pixels with the origin at the lower left corner.
//
// Lifetime: the list does not own what a drawer captures; the registration handle does the
// unregistering, so keep it as a member of the object whose `this` the drawer captures.
// Reset between tests (the list is emptied).
class RenderOverlays {
 public:
  using Drawer = std::function<void(Painter& screen)>;
  // Lower order draws first; equal orders draw in registration order.
  [[nodiscard]] static OverlayRegistration Add(int order, Drawer drawer);
  static size_t Count();
  // Runs every drawer in order into `screen` (the render system calls this).
  static void DrawAll(Painter& screen);
};

}  // namespace engine
