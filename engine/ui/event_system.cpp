/*
 * Turns the polled state of mouse button 0 into handler calls on scene components. Update builds
 * one event per frame and passes it to Press, Move or Release, which share the targets that Press
 * looked up. Those targets stay fixed until ResetPress, so a drag keeps reaching its component
 * after the pointer leaves it. Press must run before the other two, since it sets held_ and the
 * press position they rely on.
 */
#include "engine/ui/event_system.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// The first enabled component implementing I on the object or one of its parents.
template <class I>
Component* FindHandler(GameObject* from) {
  // The nearest object wins, and within one object the earlier component. A disabled behaviour is
  // passed over and the search goes on upwards, but an enabled Button that refuses clicks still
  // ends it, so its parents do not get the click.
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->gameObject()->components()) {
      if (!dynamic_cast<I*>(c.get())) continue;
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && !b->isActiveAndEnabled()) continue;
      return c.get();
    }
  }
  return nullptr;
}

template <class I>
I* As(const Ref<Component>& ref) {
  // Gives null both for an empty reference and for a component that lacks I, so callers need one
  // test. A drag target without IBeginDragHandler is simply not told of the start.
  return dynamic_cast<I*>(ref.get());
}

GameObject* TopmostObjectAt(glm::vec2 screenPoint) {
  auto hits = EventSystem::RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

}  // namespace

// --- queries

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 screenPoint) {
  std::vector<Graphic*> hits;
  auto canvases = Canvas::ScreenCanvases();
  // Canvases come in drawing order, so walking them backwards puts hits on the highest one first;
  // each canvas already lists its own topmost first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    for (Graphic* g : (*it)->RaycastAll(screenPoint)) hits.push_back(g);
  }
  return hits;
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::mousePosition()); }

EventSystem* EventSystem::current() { return FindObjectOfType<EventSystem>(); }

GameObject* EventSystem::pressedObject() const { return pressed_.get(); }

// --- frame

void EventSystem::Update() {
  if (current() != this) return;  // a second event system would deliver every event twice
  PointerEventData event;
  event.position = Input::mousePosition();
  event.delta = held_ ? event.position - lastPosition_ : glm::vec2(0.0f);
  event.pressPosition = pressPosition_;
  if (Input::GetMouseButtonDown(0)) {
    event.pressPosition = event.position;
    event.delta = glm::vec2(0.0f);
    Press(event);
  } else if (held_ && Input::GetMouseButton(0)) {
    Move(event);
  }
  // Tested apart from the press above, so a button that goes down and up within one frame still
  // gets both Press and Release.
  if (held_ && Input::GetMouseButtonUp(0)) Release(event);
  lastPosition_ = event.position;
}

void EventSystem::Press(const PointerEventData& event) {
  CancelPress();
  held_ = true;
  pressPosition_ = event.position;
  GameObject* hit = TopmostObjectAt(event.position);
  pressed_ = hit;
  if (!hit) return;
  downTarget_ = FindHandler<IPointerDownHandler>(hit);
  clickTarget_ = FindHandler<IPointerClickHandler>(hit);
  dragTarget_ = FindHandler<IDragHandler>(hit);
  if (auto* h = As<IPointerDownHandler>(downTarget_)) h->OnPointerDown(event);
}

void EventSystem::Move(PointerEventData& event) {
  if (!dragTarget_) return;
  // Measured from the press point, not the last frame: with a threshold of 10, a press at (100,
  // 100) becomes a drag at (106, 108). OnDrag can follow OnBeginDrag in the same frame.
  if (!dragging_ && glm::distance(event.position, pressPosition_) >= dragThreshold) {
    dragging_ = true;
    event.dragging = true;
    if (auto* h = As<IBeginDragHandler>(dragTarget_)) h->OnBeginDrag(event);
  }
  event.dragging = dragging_;
  if (dragging_ && event.delta != glm::vec2(0.0f)) {
    if (auto* h = As<IDragHandler>(dragTarget_)) h->OnDrag(event);
  }
}

void EventSystem::Release(const PointerEventData& event) {
  PointerEventData up = event;
  up.dragging = dragging_;
  if (auto* h = As<IPointerUpHandler>(downTarget_)) h->OnPointerUp(up);
  // A drag taken by another object (a scroll area under a button) cancels the click.
  const bool dragStolen = dragging_ && dragTarget_.get() != clickTarget_.get();
  if (auto* click = As<IPointerClickHandler>(clickTarget_); click && !dragStolen) {
    // The hit test is repeated at the release point and resolved to a handler, so pressing a
    // button's label and releasing on its background still clicks.
    if (FindHandler<IPointerClickHandler>(TopmostObjectAt(event.position)) == clickTarget_.get()) {
      click->OnPointerClick(up);
    }
  }
  if (dragging_) {
    if (auto* h = As<IEndDragHandler>(dragTarget_)) h->OnEndDrag(up);
  }
  ResetPress();
}

// A press in progress ends without a click (a new press, or the event system going away).
void EventSystem::CancelPress() {
  if (held_) {
    PointerEventData up;
    up.position = lastPosition_;
    up.pressPosition = pressPosition_;
    // No current event exists here, so the last seen position stands in for the release point.
    if (auto* h = As<IPointerUpHandler>(downTarget_)) h->OnPointerUp(up);
    if (dragging_) {
      if (auto* h = As<IEndDragHandler>(dragTarget_)) h->OnEndDrag(up);
    }
  }
  ResetPress();
}

// Leaves pressed_ alone, so pressedObject() still answers after the release, until the next press
// replaces it.
void EventSystem::ResetPress() {
  held_ = false;
  dragging_ = false;
  downTarget_.reset();
  clickTarget_.reset();
  dragTarget_.reset();
}

void EventSystem::OnDisable() { CancelPress(); }

}  // namespace engine
