/*
 * Gives interface elements their default look and hit area: the same world rectangle is drawn as
 * one quad in the effective colour and tested for hits, and an element without a RectTransform
 * draws nothing and is not hit by default.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return Canvas::RootOf(*gameObject()); }

Color Graphic::EffectiveColor() const {
  Color c = color * tint_;
  c.a *= CanvasGroup::AlphaFor(*gameObject());
  return c;
}

void Graphic::PopulateMesh(DrawItem& item, float /*pixelsPerUnit*/) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto r = rt->WorldRect();
  ui_geometry::AddQuad(item, {r.x, r.y, r.width, r.height}, EffectiveColor().ToColor32());
}

bool Graphic::Raycast(glm::vec2 canvasPoint) const {
  RectTransform* rt = rectTransform();
  return rt && rt->WorldRect().Contains(canvasPoint);
}

}  // namespace engine
