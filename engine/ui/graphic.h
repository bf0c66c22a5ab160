#pragma once
// The base of every visible interface element: a colour, a rectangle (its RectTransform) and
// whether it catches the pointer. Its canvas draws it in hierarchy order and asks it for hits.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/graphics/color.h"
#include "engine/graphics/draw_item.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  // --- appearance and input
  Color color = Color::white();
  // Whether the element catches the pointer (and hides what lies under it from pointer input).
  bool raycastTarget = true;

  // --- placement
  // Null when the object was not created as an interface element (GameObject::CreateUI).
  RectTransform* rectTransform() const;
  // The root canvas above this element, or null.
  Canvas* canvas() const;

  // --- tint, set by the button, slider or toggle that uses this graphic (multiplies colour)
  void CrossFadeColor(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  // What is drawn: colour x tint, alpha scaled by the canvas groups above.
  Color EffectiveColor() const;

  // --- drawing and hits
  // Fills `item` (empty on entry) with this element's triangles in canvas units, z = 0.
  // `pixelsPerUnit` is the canvas scale factor, for elements that rasterise at screen resolution
  // (text). The default draws the plain rect in the effective colour.
  virtual void PopulateMesh(DrawItem& item, float pixelsPerUnit);
  // Whether a point in canvas units lies on the element (its rectangle by default).
  virtual bool Raycast(glm::vec2 canvasPoint) const;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine
