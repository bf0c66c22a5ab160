// A camera that keeps its picture draws only what was added to drawings that grow, when nothing
// else changed since its last render (Camera::drawsAdditionsOnly; the record in
// detail/kept_picture.h).
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/draw_log.h"
#include "engine/graphics/detail/kept_picture.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_cache.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/renderer_index.h"

namespace engine {

namespace {
constexpr int kLayerCount = 32;
bool LayerVisible(uint32_t mask, int layer) { return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1u; }
}  // namespace

// ---------------------------------------------------------------- the record

Camera::KeptPicture::Recorder::Recorder(Camera& camera, const std::shared_ptr<RenderTexture>& target)
    : camera_(camera), target_(target) {
  camera_.kept_.reset();
  if (!camera_.drawsAdditionsOnly_ || !camera_.target_ || !camera_.orthographic_ ||
      camera_.clearFlags_ != CameraClearFlags::SolidColor)
    return;
  record_ = std::make_unique<KeptPicture>();
  record_->target = target;
  record_->stateKey = camera_.StateKey(*target);
}

void Camera::KeptPicture::Recorder::Before(const Renderer& renderer) {
  if (!record_) return;
  const std::optional<GrowingDrawing> drawing = renderer.growingDrawing();
  if (!drawing || RenderCache::Of(*renderer.gameObject())) {
    record_.reset();
    return;
  }
  record_->entries.push_back({renderer.handle(), *drawing, false});
}

void Camera::KeptPicture::Recorder::After(bool drew) {
  if (record_) record_->entries.back().drewAny = drew;
}

void Camera::KeptPicture::Recorder::Drawn() {
  if (!record_) return;
  record_->targetVersion = target_->version();
  camera_.kept_ = std::move(record_);
}

uint64_t Camera::StateKey(const RenderTexture& target) const {
  detail::StepHash key;
  key.Add(transform()->position());
  key.Add(transform()->rotation());
  key.Add(orthographic_);
  key.Add(orthographicSize_);
  key.Add(aspect());
  key.Add(nearClip_);
  key.Add(farClip_);
  key.Add(cullingMask_);
  key.Add(clearFlags_);
  key.Add(background_);
  key.Add(viewport_);
  key.Add(target.width());
  key.Add(target.height());
  return key.value();
}

// ---------------------------------------------------------------- drawing the additions

bool Camera::DrawAdditions(const DrawContext& context, const std::shared_ptr<RenderTexture>& target) {
  KeptPicture* kept = kept_.get();
  if (!kept || !drawsAdditionsOnly_ || !target_ || !orthographic_ || clearFlags_ != CameraClearFlags::SolidColor)
    return false;
  if (kept->target.lock() != target || target->version() != kept->targetVersion || StateKey(*target) != kept->stateKey)
    return false;

  // The same renderers in the same order, each with its drawing as it was or grown at its end.
  struct Grown {
    Renderer* renderer;
    KeptPicture::Entry* entry;
    GrowingDrawing now;
  };
  std::vector<Grown> grown;
  size_t seen = 0;
  for (Renderer* renderer : RendererIndex::Visible(cullingMask_)) {
    if (!renderer->isActiveAndEnabled() || !LayerVisible(cullingMask_, renderer->gameObject()->layer())) continue;
    if (seen >= kept->entries.size() || !(kept->entries[seen].renderer == renderer->handle())) return false;
    KeptPicture::Entry& entry = kept->entries[seen++];
    const std::optional<GrowingDrawing> now = renderer->growingDrawing();
    if (!now || now->state != entry.drawing.state || now->end < entry.drawing.end) return false;
    if (RenderCache::Of(*renderer->gameObject())) return false;
    if (now->end > entry.drawing.end) grown.push_back({renderer, &entry, *now});
  }
  if (seen != kept->entries.size()) return false;

  // What was added, culled by depth as a full drawing culls it.
  const glm::mat4 toCamera = worldToCameraMatrix();
  std::vector<DrawItem> items, emitted;
  std::vector<KeptPicture::Entry*> drawing;
  for (const Grown& g : grown) {
    emitted.clear();
    g.renderer->EmitDrawItemsAfter(context, g.entry->drawing.end, emitted);
    bool drew = false;
    for (DrawItem& item : emitted) {
      const glm::vec3 sortPoint = item.sortPoint ? *item.sortPoint : item.BoundsCenter();
      const float depth = (toCamera * glm::vec4(sortPoint, 1.0f)).z;
      if (depth < nearClip_ || depth > farClip_ || item.vertices.empty()) continue;
      items.push_back(std::move(item));
      drew = true;
    }
    if (drew) drawing.push_back(g.entry);
  }
  // Additions go on top of the picture. A full drawing puts them on top too while one renderer
  // alone has drawn anything; with two, its order (by depth, then sorting order) could put the
  // additions of one under the other's earlier drawing.
  int involved = 0;
  for (const KeptPicture::Entry& entry : kept->entries)
    involved += entry.drewAny || std::find(drawing.begin(), drawing.end(), &entry) != drawing.end();
  if (involved > 1) return false;

  if (!items.empty()) {
    const Rect viewportPixels = pixelRect();
    const RectInt viewportClip{
        static_cast<int>(std::lround(viewportPixels.x)), static_cast<int>(std::lround(viewportPixels.y)),
        static_cast<int>(std::lround(viewportPixels.width)), static_cast<int>(std::lround(viewportPixels.height))};
    const bool fullViewport = viewportClip == target->pixelRect();
    Painter paint(target);
    if (!paint.ok()) return false;
    for (DrawItem& item : items) {
      Project(item, toCamera, viewportPixels);
      if (!fullViewport) item.clip = item.clip ? item.clip->Intersect(viewportClip) : viewportClip;
      paint.Draw(item);
    }
  }
  for (const Grown& g : grown) g.entry->drawing = g.now;
  for (KeptPicture::Entry* entry : drawing) entry->drewAny = true;
  kept->targetVersion = target->version();
  ++additionsOnlyCount_;
  return true;
}

}  // namespace engine
