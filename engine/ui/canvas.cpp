#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/overlay_camera.h"
#include "engine/ui/ui_geometry.h"

namespace engine {
namespace {

// Screen canvases share one overlay: it draws them all in their order each frame, so drawing and
// hit order come from the same sorted list. Registered when the first canvas is enabled.
constexpr int kCanvasOverlayOrder = 0;

OverlayRegistration& ScreenOverlay() {
  static OverlayRegistration registration;
  return registration;
}
const bool kRegistered = StaticRegistry::Register("engine.Canvas overlay", [] { ScreenOverlay().reset(); });

void EnsureScreenOverlay() {
  (void)kRegistered;
  if (!ScreenOverlay().active()) {
    ScreenOverlay() =
        RenderOverlays::Add(kCanvasOverlayOrder, [](Painter& screen) { Canvas::DrawScreenCanvases(screen); });
  }
}

}  // namespace

// --- scaling

float Canvas::ComputeScaleFactor(glm::vec2 targetPixels, glm::vec2 reference, CanvasScaleMode mode, float match) {
  // A degenerate target or reference has no meaningful scale; 1 keeps every division finite.
  if (targetPixels.x <= 0 || targetPixels.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float sx = targetPixels.x / reference.x;
  const float sy = targetPixels.y / reference.y;
  switch (mode) {
    case CanvasScaleMode::Expand:
      return std::min(sx, sy);
    case CanvasScaleMode::Shrink:
      return std::max(sx, sy);
    case CanvasScaleMode::MatchWidthOrHeight:
      break;
  }
  // Blending the logarithms keeps a half-way match symmetric (x2 one way and /2 the other average to 1).
  const float t = std::clamp(match, 0.0f, 1.0f);
  return std::exp2(std::log2(sx) + (std::log2(sy) - std::log2(sx)) * t);
}

float Canvas::ScaleForTarget(glm::vec2 pixels) const {
  return ComputeScaleFactor(pixels, referenceResolution, scaleMode, matchWidthOrHeight);
}

float Canvas::scaleFactor() const { return ScaleForTarget(targetSize()); }

glm::vec2 Canvas::targetSize() const {
  if (targetTexture) return {targetTexture->width(), targetTexture->height()};
  return {Screen::width(), Screen::height()};
}

// --- layout

void Canvas::UpdateLayout() { LayOut(targetSize()); }

void Canvas::LayOut(glm::vec2 targetPixels) {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt || RootOf(*gameObject()) != this) return;  // a nested canvas is laid out by its parents
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
  rt->anchoredPosition = glm::vec2(0.0f);
  rt->sizeDelta = targetPixels / ScaleForTarget(targetPixels);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  if (graphicsAt_ == detail::StructureChanges()) return graphics_;
  graphics_.clear();
  if (gameObject()->activeInHierarchy()) CollectGraphics(*gameObject(), graphics_);
  graphicsAt_ = detail::StructureChanges();
  return graphics_;
}

void Canvas::CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) const {
  for (Graphic* g : object.GetComponents<Graphic>()) {
    if (g->enabled()) out.push_back(g);
  }
  for (Transform* child : object.transform()->children()) {
    if (child->gameObject()->activeSelf()) CollectGraphics(*child->gameObject(), out);
  }
}

// --- drawing

void Canvas::Draw(Painter& painter) {
  if (!painter.ok() || !gameObject()->rectTransform()) return;
  const glm::vec2 pixels{painter.width(), painter.height()};
  LayOut(pixels);
  const float scale = ScaleForTarget(pixels);
  for (Graphic* g : GraphicsInDrawOrder()) {
    DrawItem item;
    g->PopulateMesh(item, scale);
    if (item.vertices.empty()) continue;
    if (const RectTransform* rt = g->rectTransform()) ui_geometry::TurnOut(*rt, item);
    // Whole pixels: SDL's software renderer truncates fractions, which would shave a pixel off
    // an edge that float noise left at 53.99999.
    for (DrawVertex& v : item.vertices) v.position = glm::vec3(glm::round(glm::vec2(v.position) * scale), 0.0f);
    painter.Draw(item);
  }
  if (!targetTexture) LayOut(targetSize());  // hit tests between frames use the screen size
}

void Canvas::DrawScreenCanvases(Painter& screen) {
  // Overlay cameras slot in by sorting order: after the canvases at or below theirs.
  const std::vector<OverlayCamera*> cameras = OverlayCamera::InDrawOrder();
  size_t next = 0;
  for (Canvas* canvas : ScreenCanvases()) {
    while (next < cameras.size() && cameras[next]->sortingOrder < canvas->sortingOrder) cameras[next++]->RenderOver();
    canvas->Draw(screen);
  }
  while (next < cameras.size()) cameras[next++]->RenderOver();
}

void Canvas::Render() {
  Painter painter(targetTexture);
  if (targetTexture) painter.Clear(Color::clear());
  Draw(painter);
}

// --- hits

std::vector<Graphic*> Canvas::RaycastAll(glm::vec2 targetPoint) {
  std::vector<Graphic*> hits;
  if (!isActiveAndEnabled()) return hits;
  UpdateLayout();
  const glm::vec2 p = ScreenToCanvas(targetPoint);
  auto graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget || !CanvasGroup::BlocksRaycasts(*g->gameObject())) continue;
    const RectTransform* rt = g->rectTransform();
    if (g->Raycast(rt ? ui_geometry::TurnIn(*rt, p) : p)) hits.push_back(g);
  }
  return hits;
}

// --- finding

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  }
  return root;
}

std::vector<Canvas*> Canvas::ScreenCanvases() {
  std::vector<Canvas*> out;
  if (!World::HasCurrent()) return out;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled() && !c->targetTexture && RootOf(*c->gameObject()) == c) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// --- lifecycle

void Canvas::Awake() {
  if (!gameObject()->rectTransform()) {
    Log::Error("Canvas on '" + gameObject()->name() +
               "' has no RectTransform (make the object with GameObject::CreateUI); it draws nothing");
  }
}

void Canvas::OnEnable() {
  UpdateLayout();
  EnsureScreenOverlay();
}

void Canvas::LateUpdate() { UpdateLayout(); }

}  // namespace engine
