#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the
// slider. The fill rect (anchored from the start edge to the value) and the handle rect (anchored
// at the value) follow the value; the pointer is read along the handle's parent rect, else the
// fill's parent rect, else the slider's own rect.
//
// Lifetime: onValueChanged does not own its listeners (see engine/core/event.h).
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  // Raised with the new value whenever the value changes (not by SetValueWithoutNotify).
  Event<float> onValueChanged;

  // --- parts
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  // --- range; changing it keeps the value inside
  float minValue() const { return min_; }
  void minValue(float v);
  float maxValue() const { return max_; }
  void maxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void wholeNumbers(bool whole);

  // --- value, clamped to the range and rounded when wholeNumbers
  float value() const { return value_; }
  void value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 over the range.
  float normalizedValue() const;
  void normalizedValue(float t);

  // --- pointer
  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;

  // --- lifecycle
  void Awake() override;
  // Parts assigned after a value change catch up here, before drawing.
  void LateUpdate() override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 screenPoint);
  int axis() const;
  bool reversed() const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
