/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and handle rects.
 * Changes from code, from the range and from the pointer all pass through Set, which clamps, drops
 * equal values, moves the visuals and then notifies. Awake instead clamps the starting value
 * directly, so listeners hear nothing of it.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

// --- range

void Slider::minValue(float v) {
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::maxValue(float v) {
  max_ = v;
  Set(value_, true);
  // Set returns early when the value itself stays the same, yet its place in the range may move: 5
  // sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
  UpdateVisuals();
}

void Slider::wholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

// --- value

float Slider::Clamp(float v) const {
  // min_ may lie above max_, and std::clamp requires its bounds in order.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float clamped = Clamp(v);
  if (clamped == value_) return;
  // Stored before the event is raised, so a listener that reads value() gets the new number.
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged(value_);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it counts as the start.
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::normalizedValue(float t) { value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

// --- visuals

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo{0.0f}, hi{1.0f};
    if (reversed()) {
      lo[a] = 1.0f - t;
    } else {
      hi[a] = t;
    }
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo{0.0f}, hi{1.0f};
    // Both anchors meet at one point along the axis and span the full width across it. At 0.25 a
    // reversed slider puts the handle at 0.75 and the fill from 0.75 to 1.
    lo[a] = hi[a] = reversed() ? 1.0f - t : t;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

// --- pointer

void Slider::SetFromPointer(glm::vec2 screenPoint) {
  Canvas* canvas = Canvas::RootOf(*gameObject());
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area) {
    if (RectTransform* f = fillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
  }
  if (!area) area = gameObject()->rectTransform();
  if (!canvas || !area) return;
  const auto r = area->WorldRect();
  const glm::vec2 p = canvas->ScreenToCanvas(screenPoint);
  const int a = axis();
  const float origin = a == 0 ? r.x : r.y;
  const float length = a == 0 ? r.width : r.height;
  if (length <= 0) return;
  // A pointer at 150 on an area starting at 100 and 200 long gives 0.25, or 0.75 when reversed;
  // beyond the ends it sticks to the nearest one.
  float t = std::clamp((p[a] - origin) / length, 0.0f, 1.0f);
  normalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

// --- lifecycle

void Slider::Awake() {
  Selectable::Awake();
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

}  // namespace engine
