#pragma once
// Pointer events delivered by the EventSystem to interface components. A component receives an
// event by deriving from the matching handler interface; the event goes to the first component
// implementing it on the element hit by the pointer or on one of its parents.
#include <glm/glm.hpp>

namespace engine {

// Positions are window pixels, origin lower left (as engine::Input reports them).
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};          // movement since the previous frame
  glm::vec2 pressPosition{0.0f};  // where the pointer went down
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Raised on release when the pointer went down and up over the same handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine
