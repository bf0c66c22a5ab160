/*
 * Draws clears and items into one render target, at once or held back. An immediate call draws
 * through the current SDL renderer and records what it drew in the target's log. After
 * DrawOnlyChanges, calls are queued as ops instead; the destructor has FlushDeferred log the whole
 * queue, ask the log which pixels changed, and redraw for that area. The constructor opens the log
 * session and the destructor closes it, then reports the changed area to the target.
 */
#include "engine/graphics/painter.h"

#include "engine/base/log.h"
#include "engine/graphics/detail/draw_log.h"
#include "engine/graphics/detail/item_plan.h"
#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_texture.h"

namespace engine {

Painter::Painter(std::shared_ptr<RenderTexture> target) {
  GraphicsDevice* device = GraphicsDevice::Require();
  if (!device) return;
  if (!target) target = device->screenTarget();
  SDL_Texture* texture = detail::GpuAccess::ForTarget(*target);
  if (!texture) return;
  scope_ = std::make_unique<detail::TargetScope>(detail::GpuAccess::CurrentRenderer(), texture);
  if (!scope_->ok()) return;
  // Set only once the target is bound, so every earlier return leaves ok() false and the drawing
  // calls do nothing.
  target_ = std::move(target);
  target_->log().BeginSession();
}

Painter::~Painter() {
  // The order matters: held back draws need the target still bound, so they run before the scope
  // is released. The scope is released even when target_ is null.
  FlushDeferred();
  scope_.reset();
  if (!target_) return;
  const RectInt changed = target_->log().EndSession(target_->pixelRect());
  // After a flush the log session is a fresh, empty one, so the area the flush found has to be
  // joined in here.
  target_->MarkDrawn(changed.Union(changedByDeferred_));
}

int Painter::width() const { return target_ ? target_->width() : 0; }
int Painter::height() const { return target_ ? target_->height() : 0; }

void Painter::Clear(const Color& color) {
  if (!ok()) return;
  const Color32 c = color.ToColor32();
  if (deferred_) {
    // Clears queue alongside items because their place in the order decides what they cover.
    deferred_->ops.push_back({Deferred::Op::ClearAll, c, {}, {}});
    return;
  }
  SDL_Renderer* renderer = detail::GpuAccess::CurrentRenderer();
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
  target_->log().Clear(detail::ClearKey(c), target_->pixelRect());
}

namespace {
// Fills `area` (lower-left origin) of the current target with `c`, replacing what is there.
void FillArea(SDL_Renderer* renderer, Color32 c, const RectInt& area, int targetHeight) {
  SDL_Rect rect = detail::ToSdlRect(area, targetHeight);
  // SDL keeps clip and blend state between draws, and a rectangle fill obeys both. Without these
  // resets an earlier item's clip could cut the fill, and a translucent colour could mix with the
  // old pixels instead of replacing them.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer, &rect);
}

// The key hashes the area as asked for, while the bounds are cut to the target: 20 pixels starting
// at x 90 of a 100 pixel wide target leave bounds 10 wide.
detail::DrawStep AreaStep(Color32 c, const RectInt& area, const RectInt& whole) {
  detail::StepHash key;
  key.Add(c);
  key.Add(area);
  return {key.value(), area.Intersect(whole)};
}
}  // namespace

void Painter::Clear(const Color& color, const RectInt& area) {
  if (!ok()) return;
  const Color32 c = color.ToColor32();
  if (deferred_) {
    deferred_->ops.push_back({Deferred::Op::ClearArea, c, area, {}});
    return;
  }
  FillArea(detail::GpuAccess::CurrentRenderer(), c, area, height());
  target_->log().Add(AreaStep(c, area, target_->pixelRect()));
}

// ---------------------------------------------------------------- drawing only what changed

void Painter::DrawOnlyChanges() {
  // Calling this again keeps the ops already queued.
  if (ok() && target_->tracksChanges() && !deferred_) deferred_ = std::make_unique<Deferred>();
}

// Works in two passes: the first plans and logs every op without drawing, the second draws. The
// changed area is known only after the whole queue is logged.
void Painter::FlushDeferred() {
  std::unique_ptr<Deferred> deferred = std::move(deferred_);
  if (!deferred || !ok()) return;
  detail::DrawLog& drawn = target_->log();
  const RectInt whole = target_->pixelRect();
  // What the session draws, step by step, as if it drew everything.
  std::vector<detail::ItemPlan> plans(deferred->ops.size());
  bool clipSafe = true;
  for (size_t i = 0; i < deferred->ops.size(); ++i) {
    const Deferred::Op& op = deferred->ops[i];
    if (op.kind == Deferred::Op::ClearAll) {
      drawn.Clear(detail::ClearKey(op.color), whole);
    } else if (op.kind == Deferred::Op::ClearArea) {
      drawn.Add(AreaStep(op.color, op.area, whole));
    } else if (Plan(op.item, true, plans[i])) {
      for (const detail::DrawStep& step : plans[i].steps) drawn.Add(step);
      clipSafe = clipSafe && plans[i].clipSafe;
    }
  }
  // Only the pixels that may differ from the content before are drawn again. Outside them the
  // same steps draw the same pixels, so the target already holds them.
  const RectInt changed = drawn.EndSession(whole);
  drawn.BeginSession();  // the destructor ends a session: an empty one, as this one is logged
  changedByDeferred_ = changed;
  if (changed.empty()) return;
  SDL_Renderer* renderer = detail::GpuAccess::CurrentRenderer();
  // One plan that is not clipSafe turns clipping off for the whole queue. Drawn alone without a
  // clip, it would paint over later items outside the changed area that were not drawn again.
  const bool everything = !clipSafe || changed == whole;
  const SDL_Rect clip = detail::ToSdlRect(changed, height());
  for (size_t i = 0; i < deferred->ops.size(); ++i) {
    const Deferred::Op& op = deferred->ops[i];
    if (op.kind != Deferred::Op::Item) {
      const RectInt area = op.kind == Deferred::Op::ClearAll ? whole : op.area;
      // A full clear with a 10 by 10 change fills just those 10 by 10 pixels.
      const RectInt fill = everything ? area : area.Intersect(changed);
      if (!fill.empty()) FillArea(renderer, op.color, fill, height());
      continue;
    }
    const detail::ItemPlan& plan = plans[i];
    std::vector<bool> wanted;
    if (!everything) {
      wanted.resize(plan.steps.size());
      // Steps whose bounds miss the changed area are left out. When everything is redrawn, wanted
      // stays empty, as in an immediate Draw.
      for (size_t s = 0; s < plan.steps.size(); ++s) wanted[s] = !plan.steps[s].bounds.Intersect(changed).empty();
    }
    detail::RunPlan(renderer, plan, wanted, everything ? nullptr : &clip);
    triangles_ += plan.triangles;
  }
}

void Painter::Draw(const DrawItem& item) {
  if (!ok() || item.vertices.empty() || detail::Invisible(item)) return;
  // Tested before queueing, so the flush never meets an item that samples its own target.
  if (item.texture && item.texture.get() == target_.get()) {
    Log::Warning("painter: a render texture cannot be drawn into itself ('" + target_->name + "')");
    return;
  }
  if (deferred_) {
    // The op holds its own copy of the item, so the caller may reuse it at once. Its texture is
    // looked up only at the flush.
    deferred_->ops.push_back({Deferred::Op::Item, {}, {}, item});
    return;
  }
  detail::ItemPlan plan;
  if (!Plan(item, target_->log().enabled(), plan)) return;
  detail::RunPlan(detail::GpuAccess::CurrentRenderer(), plan, {}, nullptr);
  for (const detail::DrawStep& step : plan.steps) target_->log().Add(step);
  triangles_ += plan.triangles;
}

bool Painter::Plan(const DrawItem& item, bool withSteps, detail::ItemPlan& plan) {
  SDL_Texture* texture = nullptr;
  if (item.texture) {
    texture = detail::GpuAccess::ForDrawing(*item.texture);
    // A textured item whose texture cannot be had is refused, not drawn untextured; null passed on
    // below means the item has no texture.
    if (!texture) return false;
  }
  return detail::PlanItem(item, texture, height(), target_->pixelRect(), withSteps, plan);
}

void Painter::Draw(const std::vector<DrawItem>& items) {
  for (const DrawItem& item : items) Draw(item);
}

}  // namespace engine
