#pragma once
// Delivers the primary pointer to the interface. Each frame (in Update) it reads engine::Input:
//   press    the topmost graphic under the pointer that catches it is hit; the first component
//            implementing each handler on that object or a parent receives OnPointerDown, and
//            is remembered as the press, click and drag target;
//   move     past dragThreshold pixels the drag target gets OnBeginDrag, then OnDrag each frame
//            the pointer moves;
//   release  OnPointerUp to the press target; OnPointerClick when the pointer is still over the
//            click target (and no other object took the drag); OnEndDrag when dragging.
// Only screen canvases take part; their order decides which element is on top (see canvas.h).
//
// Only the first enabled event system delivers events; others stay idle.
// The queries are static: they work with or without an EventSystem in the scene.
//
// Lifetime: targets are held by Ref; a target destroyed mid-press simply receives nothing more.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Component;
class Graphic;

class EventSystem : public Behaviour {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;  // pixels

  // --- settings
  float dragThreshold = kDefaultDragThreshold;

  // --- queries
  // Graphics catching the pointer at a screen point (window pixels, lower-left origin), topmost first.
  static std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
  // True when an interface element that blocks pointer input lies under the point.
  static bool IsPointerOverUI(glm::vec2 screenPoint);
  // The same for the primary pointer now.
  static bool IsPointerOverUI();
  // The first enabled event system of the loaded scenes, or null.
  static EventSystem* current();
  // The object under the pointer when it last went down (null when it missed the interface).
  GameObject* pressedObject() const;

  // --- lifecycle
  void Update() override;
  void OnDisable() override;

 private:
  void Press(const PointerEventData& event);
  void Move(PointerEventData& event);
  void Release(const PointerEventData& event);
  void CancelPress();
  void ResetPress();  // forgets the press in progress

  Ref<GameObject> pressed_;     // the hit object
  Ref<Component> downTarget_;   // IPointerDownHandler / IPointerUpHandler
  Ref<Component> clickTarget_;  // IPointerClickHandler
  Ref<Component> dragTarget_;   // IDragHandler (and Begin/End when present)
  glm::vec2 pressPosition_{0.0f};
  glm::vec2 lastPosition_{0.0f};
  bool held_ = false;
  bool dragging_ = false;
};

}  // namespace engine
