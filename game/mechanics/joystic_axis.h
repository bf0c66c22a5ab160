#pragma once
// JoysticAxis: an on-screen stick. Pressing or dragging on it puts PointPosition at the pointer's
// offset from the background's centre in shares of the knob's travel ((background size - knob
// size) / 2 per axis), shortened to length 1 when longer, and the knob at that offset times
// `offset`; releasing or ending the drag puts both back to the centre. Every frame Horizontal and
// Vertical take PointPosition's two components. So the knob never leaves the ellipse around the
// background's centre with half-axes (background - knob size) / 2 * offset.
//
// Positions and sizes are in canvas units of the root canvas (the pointer is converted there).
//
// Lifetime: both rectangles are held weakly; without them nothing moves.
#include <glm/vec2.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class RectTransform;
}

class JoysticAxis : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  engine::Ref<engine::RectTransform> Background, Knob;
  float Horizontal = 0.0f, Vertical = 0.0f;  // the published axes, -1..1
  float offset = 1.0f;                       // knob travel scale
  glm::vec2 PointPosition{0.0f};

  glm::vec2 Coordinate() const { return {Horizontal, Vertical}; }

  // --- pointer (window pixels)
  void OnPointerDown(const engine::PointerEventData& event) override { Point(event.position); }
  void OnDrag(const engine::PointerEventData& event) override { Point(event.position); }
  void OnBeginDrag(const engine::PointerEventData& /*event*/) override {}
  void OnPointerUp(const engine::PointerEventData& /*event*/) override { Centre(); }
  void OnEndDrag(const engine::PointerEventData& /*event*/) override { Centre(); }

  void Update() override;

 private:
  void Point(glm::vec2 windowPixels);
  void Centre();
  void PlaceKnob(glm::vec2 canvasPoint);
};
