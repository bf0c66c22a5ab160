/*
 * Turns what the renderers emit into pixels of a camera's target, and converts points between
 * world, viewport and screen space. The conversions and the drawing share one view matrix, cached
 * by pose, and one pair of functions between camera space and viewport. Render first tries to draw
 * only additions to a kept picture; failing that, it collects items from the visible renderers,
 * culls and sorts them by view depth, and then splits by projection. Perspective views go to
 * DrawPerspective, while orthographic ones are projected here, have their cached groups merged,
 * and are painted in order.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/detail/kept_picture.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/perspective_pass.h"
#include "engine/graphics/render_cache.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/renderer_index.h"
#include "engine/graphics/texture2d.h"

namespace engine {

namespace {
constexpr int kLayerCount = 32;

// The range test must come first, because shifting a 32-bit value by a negative amount or by 32 or
// more is undefined. A mask of 5 (binary 101) shows layers 0 and 2.
bool LayerVisible(uint32_t mask, int layer) { return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1u; }

// One item on its way to the target: projected, with its sort keys.
struct Projected {
  DrawItem item;
  // View depth of the item's sort point, one value for the whole item however far its vertices
  // reach.
  float depth = 0.0f;
  int sortingOrder = 0;
  RenderCache* cache = nullptr;  // drawn through this cache's picture (orthographic only)
};
}  // namespace

// ---------------------------------------------------------------- finding

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

Camera* Camera::main() {
  // The kept search itself: asked many times a frame, it makes no list of its own.
  for (Camera* c : detail::KeptObjectsOfType<Camera>(false)) {
    if (c->isActiveAndEnabled() && c->CompareTag(kMainCameraTag)) return c;
  }
  return nullptr;
}

// ---------------------------------------------------------------- geometry

int Camera::targetWidth() const {
  // The size comes from the camera's own texture, else from the current device, else from Screen
  // when there is no device.
  if (target_) return target_->width();
  GraphicsDevice* device = GraphicsDevice::current();
  return device ? device->width() : Screen::width();
}

int Camera::targetHeight() const {
  if (target_) return target_->height();
  GraphicsDevice* device = GraphicsDevice::current();
  return device ? device->height() : Screen::height();
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// Not rounded, so edges can fall between pixels. A viewport of x 0.5 and width 0.5 on a target
// 1920 wide gives x 960 and width 960.
Rect Camera::pixelRect() const {
  const auto w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
  if (aspectOverride_ > 0.0f) return aspectOverride_;
  Rect r = pixelRect();
  // A viewport without height counts as square, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const { return View().worldToCamera; }

const Camera::KnownView& Camera::View() const {
  // Position and rotation only: scaling a camera does not zoom it.
  const Transform* t = transform();
  const glm::vec3 position = t->position();
  const glm::quat rotation = t->rotation();
  // The pose is compared exactly, so the slightest move recomputes both matrices. Projection
  // settings are not part of the test because neither matrix depends on them.
  if (view_.known && view_.position == position && view_.rotation == rotation) return view_;
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  view_.worldToCamera = glm::inverse(cameraToWorld);
  view_.cameraToWorld = glm::inverse(view_.worldToCamera);
  view_.position = position;
  view_.rotation = rotation;
  view_.known = true;
  return view_;
}

glm::vec3 Camera::CameraToViewport(const glm::vec3& cam) const {
  float halfHeight = orthographicSize_;
  // In perspective the visible half height grows with distance: at 60 degrees and z = 10 it is 10
  // * tan(30°), about 5.77. Behind the camera it turns negative, which mirrors the point in x and
  // y.
  if (!orthographic_) halfHeight = cam.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
  // At the depth of a perspective camera itself the view has no extent, so the centre is returned
  // instead of dividing by zero.
  if (halfHeight == 0.0f) return {0.5f, 0.5f, cam.z};
  const float halfWidth = halfHeight * aspect();
  // Maps -half..half to 0..1. With half height 5 and aspect 2, half width is 10, so camera point
  // (5, 2.5) becomes (0.75, 0.75).
  return {cam.x / halfWidth * 0.5f + 0.5f, cam.y / halfHeight * 0.5f + 0.5f, cam.z};
}

// Inverse of CameraToViewport, with z as the distance in front of the camera. For a perspective
// camera, z = 0 puts every viewport point at the camera's own position.
glm::vec3 Camera::ViewportToCamera(const glm::vec3& viewport) const {
  float halfHeight = orthographicSize_;
  if (!orthographic_) halfHeight = viewport.z * std::tan(glm::radians(fieldOfView_) * 0.5f);
  const float halfWidth = halfHeight * aspect();
  return {(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  return CameraToViewport(glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f)));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  return glm::vec3(View().cameraToWorld * glm::vec4(ViewportToCamera(viewport), 1.0f));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  Rect r = pixelRect();
  // An axis without size has no position to recover, so the middle of the viewport is used.
  glm::vec3 v{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f, r.height > 0 ? (screen.y - r.y) / r.height : 0.5f,
              screen.z};
  return ViewportToWorldPoint(v);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  glm::vec3 onNear = ScreenToWorldPoint({screen, nearClip_});
  if (orthographic_) return Ray(onNear, transform()->forward());
  // In perspective the direction differs per pixel, so it is taken from two points under the same
  // pixel, one unit of depth apart. Orthographic rays all run along forward.
  glm::vec3 farther = ScreenToWorldPoint({screen, nearClip_ + 1.0f});
  return Ray(onNear, farther - onNear);
}

// ---------------------------------------------------------------- rendering

Camera::Camera() = default;
// Defined here, where KeptPicture is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Camera::~Camera() = default;

void Camera::drawsAdditionsOnly(bool on) {
  drawsAdditionsOnly_ = on;
  // Dropping the picture means that switching the option on again cannot build on an outdated one.
  if (!on) kept_.reset();
}

// Overwrites the world positions in place, so an item must pass through only once. The z written
// is the view depth.
void Camera::Project(DrawItem& item, const glm::mat4& toCamera, const Rect& viewportPixels) const {
  for (DrawVertex& v : item.vertices) {
    glm::vec3 cam = glm::vec3(toCamera * glm::vec4(v.position, 1.0f));
    glm::vec3 vp = CameraToViewport(cam);
    v.position = {viewportPixels.x + vp.x * viewportPixels.width, viewportPixels.y + vp.y * viewportPixels.height,
                  cam.z};
  }
}

void Camera::Render() {
  if (showsOnScreenOnly_ && !ScreenIsDrawn()) return;  // nobody would see the picture
  GraphicsDevice* device = GraphicsDevice::Require();
  if (!device) return;
  // A local shared_ptr keeps the target alive for the whole render, even if targetTexture is
  // changed meanwhile.
  std::shared_ptr<RenderTexture> target = target_ ? target_ : device->screenTarget();
  const Rect viewportPixels = pixelRect();
  // Clipping needs whole pixels, while projection goes on using the unrounded rectangle.
  const RectInt viewportClip{
      static_cast<int>(std::lround(viewportPixels.x)), static_cast<int>(std::lround(viewportPixels.y)),
      static_cast<int>(std::lround(viewportPixels.width)), static_cast<int>(std::lround(viewportPixels.height))};
  const bool fullViewport = viewportClip == target->pixelRect();

  // 0. A kept picture that only needs what was added.
  DrawContext context{this, transform()->position(), transform()->rotation(), viewportClip.width, viewportClip.height};
  if (DrawAdditions(context, target)) {
    ++renderCount_;
    return;
  }
  KeptPicture::Recorder keep(*this, target);

  // 1. Collect what the renderers emit (composition runs here, before the target is bound).
  const glm::mat4 toCamera = worldToCameraMatrix();
  std::vector<Projected> queue;
  std::vector<DrawItem> emitted;
  for (Renderer* renderer : RendererIndex::Visible(cullingMask_)) {
    if (!renderer->isActiveAndEnabled() || !LayerVisible(cullingMask_, renderer->gameObject()->layer())) continue;
    // The buffer is reused between renderers; without clearing, the previous renderer's moved-from
    // items would be queued again.
    emitted.clear();
    keep.Before(*renderer);
    renderer->EmitDrawItems(context, emitted);
    bool drew = false;
    for (DrawItem& item : emitted) {
      // 2. Cull by the view depth of the item's sort point; perspective cameras clip each
      // triangle instead, so an item reaching past a plane keeps the part inside.
      glm::vec3 sortPoint = item.sortPoint ? *item.sortPoint : item.BoundsCenter();
      float depth = (toCamera * glm::vec4(sortPoint, 1.0f)).z;
      // Keeps or drops the item as a whole: with the near plane at 0.3, an item whose sort point
      // lies at 0.2 vanishes even if parts of it reach further.
      if (orthographic_ && (depth < nearClip_ || depth > farClip_)) continue;
      drew = drew || !item.vertices.empty();
      // The item is moved out here, so anything read from it, such as the vertex test above, has
      // to come earlier.
      queue.push_back({std::move(item), depth, renderer->sortingOrder(),
                       orthographic_ ? RenderCache::Of(*renderer->gameObject()) : nullptr});
    }
    keep.After(drew);
  }

  // 3. Back to front; equal keys keep hierarchy and emission order.
  std::stable_sort(queue.begin(), queue.end(), [](const Projected& a, const Projected& b) {
    // sortingOrder only decides between exactly equal depths: an item at depth 10 with order 5 is
    // still drawn before one at depth 8 with order 0.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sortingOrder < b.sortingOrder;
  });

  if (!orthographic_) {
    // 4. 3D: per-pixel depth on the CPU (perspective_pass.h).
    PerspectiveView view{toCamera, nearClip_,      farClip_,    std::tan(glm::radians(fieldOfView_) * 0.5f),
                         aspect(), viewportPixels, viewportClip};
    // Points into queue, which must not grow or be reordered until DrawPerspective returns.
    std::vector<const DrawItem*> items;
    items.reserve(queue.size());
    for (const Projected& p : queue) items.push_back(&p.item);
    if (DrawPerspective(view, items, clearFlags_ == CameraClearFlags::SolidColor, background_, target, frame_,
                        frameKey_))
      ++drawnFrames_;
    ++renderCount_;
    return;
  }

  // 4. 2D: project on the CPU into target pixels, and let SDL draw in this order.
  for (Projected& p : queue) {
    Project(p.item, toCamera, viewportPixels);
    // Clips are in target pixels. An item's own clip is narrowed to the viewport, and an item
    // without one gets the viewport, so nothing spills outside it.
    if (!fullViewport) p.item.clip = p.item.clip ? p.item.clip->Intersect(viewportClip) : viewportClip;
  }

  // 5. Cached groups become one picture each, drawn where their farthest item comes.
  for (size_t i = 0; i < queue.size(); ++i) {
    // The queue is sorted back to front, so the first member met is the farthest. For A (cached),
    // B, C (same cache), the picture of A and C takes A's place, B follows, and C's entry is left
    // empty; C therefore appears behind B.
    RenderCache* cache = queue[i].cache;
    if (!cache) continue;
    keep.Refuse();  // a cached group is no drawing that only grows
    std::vector<size_t> members;
    std::vector<const DrawItem*> items;
    for (size_t j = i; j < queue.size(); ++j) {
      if (queue[j].cache != cache) continue;
      members.push_back(j);
      items.push_back(&queue[j].item);
    }
    // Has to run before the loop below empties the members, since items points at them.
    DrawItem picture = CachedPicture(*cache, items, target->pixelRect());
    if (!fullViewport) picture.clip = viewportClip;
    for (size_t j : members) {
      queue[j].cache = nullptr;
      queue[j].item = DrawItem();  // drawn through the picture
    }
    queue[i].item = std::move(picture);
  }

  // 6. Clear and draw: into a picture of its own, only what changed since it was last drawn.
  {
    Painter paint(target);
    // If painting cannot start, the render is not counted and keep.Drawn() is not reached.
    if (!paint.ok()) return;
    if (target_) paint.DrawOnlyChanges();
    // DepthOnly and Nothing act alike here: both draw over the pixels already in the target.
    if (clearFlags_ == CameraClearFlags::SolidColor) {
      // A partial viewport clears only its own area, so what other cameras drew elsewhere in the
      // same target survives.
      if (fullViewport)
        paint.Clear(background_);
      else
        paint.Clear(background_, viewportClip);
    }
    for (const Projected& p : queue) paint.Draw(p.item);
  }
  // Comes after the painter's scope has closed, and only when everything was drawn; the
  // perspective path returns earlier without it.
  keep.Drawn();
  ++renderCount_;
}

}  // namespace engine
