#pragma once
// Immediate drawing of draw items into a render target, in pixels of that target (x right, y up
// from the lower left corner; z ignored). Items draw in the order given, each with its own blend
// mode and optional clip rectangle. Cameras draw through a painter after projecting; overlays
// (the interface canvas) get one for the screen; game code can paint straight into a
// RenderTexture (a brush stamping a mask) without a camera.
//
//   Painter paint(maskTexture);
//   paint.Clear(Color::black());
//   paint.Draw(item);
//
// Lifetime: a painter is a scoped object. It holds its target alive, and when it goes away tells
// the target which pixels its draws changed (see render_texture.h); it must not outlive the
// graphics device (draws after the device closed are ignored). Two painters open on one target at
// once still draw, but the target then reports the whole texture as changed.
#include <memory>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/draw_item.h"
#include "engine/graphics/rect.h"

namespace engine {

class RenderTexture;
namespace detail {
class TargetScope;
struct ItemPlan;
}  // namespace detail

class Painter {
 public:
  // Draws into `target`, or into the device's screen target when null. Opens a windowless device
  // when none is open.
  explicit Painter(std::shared_ptr<RenderTexture> target = nullptr);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // False when no device could be opened; every call is then ignored.
  bool ok() const { return target_ != nullptr; }
  int width() const;
  int height() const;
  const std::shared_ptr<RenderTexture>& target() const { return target_; }

  // --- drawing
  void Clear(const Color& color);
  void Clear(const Color& color, const RectInt& area);
  void Draw(const DrawItem& item);
  void Draw(const std::vector<DrawItem>& items);
  // From now on draws are held back until the painter goes, then only the pixels that changed
  // since the target's content before are drawn again: for a camera that clears and redraws a
  // picture changing in one place (the cut mask, one more trail disc), whose cost then follows
  // the change rather than the picture. Needs a target that tracks changes (else ignored).
  void DrawOnlyChanges();
  // Triangles submitted so far (for tests and statistics).
  int triangleCount() const { return triangles_; }

 private:
  struct Deferred {
    struct Op {
      enum Kind { ClearAll, ClearArea, Item } kind;
      Color32 color;
      RectInt area;
      DrawItem item;
    };
    std::vector<Op> ops;
  };
  bool Plan(const DrawItem& item, bool withSteps, detail::ItemPlan& plan);
  void FlushDeferred();

  std::shared_ptr<RenderTexture> target_;
  std::unique_ptr<detail::TargetScope> scope_;  // the target stays bound while the painter lives
  int triangles_ = 0;
  std::unique_ptr<Deferred> deferred_;
  RectInt changedByDeferred_;
};

}  // namespace engine
