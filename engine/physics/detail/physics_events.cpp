/*
 * Takes queued physics events in order and turns each into callbacks on the behaviours of both
 * objects involved. EventQueue::Deliver picks the 2D or 3D path by kind; each path serves side A
 * first, then side B, with self and other swapped. Collision events are also rewritten into the
 * receiver's point of view. Callbacks may queue more events or destroy objects, so references are
 * resolved again just before use.
 */
#include "engine/physics/detail/physics_events.h"

#include <functional>

#include "engine/core/game_object.h"

namespace engine::detail {
namespace {

// Calls fn on every behaviour of the object that can hear physics callbacks: awoken, not being
// destroyed, on an active object. Disabled behaviours hear them too, so they can enable
// themselves in answer. The list is taken first: behaviours added by a callback wait.
void ForEachReceiver(GameObject* object, const std::function<void(Behaviour&)>& fn) {
  if (!object) return;
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : object->GetComponents<Behaviour>()) receivers.emplace_back(b);
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* b = ref.get();
    // Tested anew before each call, because an earlier receiver's callback may have destroyed this
    // behaviour or deactivated the object.
    if (!b || !b->awoken() || b->markedForDestruction() || !object->activeInHierarchy()) continue;
    fn(*b);
  }
}

Collision2D CollisionSeenBy(const PhysicsEvent& e, bool fromA) {
  Collision2D c;
  c.collider = fromA ? e.colliderB2D : e.colliderA2D;
  c.otherCollider = fromA ? e.colliderA2D : e.colliderB2D;
  c.rigidbody = fromA ? e.bodyB : e.bodyA;
  c.otherRigidbody = fromA ? e.bodyA : e.bodyB;
  // With A moving at (3, 0) and B at (1, 0), A is told (-2, 0) and B is told (2, 0).
  c.relativeVelocity = fromA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
  for (ContactPoint2D p : e.contacts) {
    // Receivers expect the normal to point towards themselves, which already holds for B. The loop
    // variable is a copy, so the event keeps its own normal for B's turn.
    if (fromA) p.normal = -p.normal;  // the engine's normal points from A to B
    c.contacts.push_back(p);
  }
  return c;
}

void Deliver2D(const PhysicsEvent& e) {
  using Kind = PhysicsEvent::Kind;
  for (bool fromA : {true, false}) {
    Collider2D* self = (fromA ? e.colliderA2D : e.colliderB2D).get();
    Collider2D* other = (fromA ? e.colliderB2D : e.colliderA2D).get();
    // Checked again on the second pass: if A's callbacks destroyed either collider, B's side hears
    // nothing.
    if (!self || !other) return;
    switch (e.kind) {
      case Kind::TriggerEnter2D:
        ForEachReceiver(self->gameObject(), [&](Behaviour& b) { b.OnTriggerEnter2D(*other); });
        break;
      case Kind::TriggerExit2D:
        ForEachReceiver(self->gameObject(), [&](Behaviour& b) { b.OnTriggerExit2D(*other); });
        break;
      case Kind::CollisionEnter2D: {
        Collision2D c = CollisionSeenBy(e, fromA);
        ForEachReceiver(self->gameObject(), [&](Behaviour& b) { b.OnCollisionEnter2D(c); });
        break;
      }
      case Kind::CollisionExit2D: {
        Collision2D c = CollisionSeenBy(e, fromA);
        ForEachReceiver(self->gameObject(), [&](Behaviour& b) { b.OnCollisionExit2D(c); });
        break;
      }
      default:
        return;
    }
  }
}

void Deliver3D(const PhysicsEvent& e) {
  bool enter = e.kind == PhysicsEvent::Kind::TriggerEnter;
  for (bool fromA : {true, false}) {
    Collider* self = (fromA ? e.colliderA : e.colliderB).get();
    Collider* other = (fromA ? e.colliderB : e.colliderA).get();
    if (!self || !other) return;
    ForEachReceiver(self->gameObject(), [&](Behaviour& b) {
      if (enter) {
        b.OnTriggerEnter(*other);
      } else {
        b.OnTriggerExit(*other);
      }
    });
  }
}

}  // namespace

void EventQueue::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  while (!queue_.empty()) {
    // Moved out and popped before any callback runs, since callbacks can push onto this same
    // queue.
    PhysicsEvent event = std::move(queue_.front());
    queue_.pop_front();
    if (event.kind == PhysicsEvent::Kind::TriggerEnter || event.kind == PhysicsEvent::Kind::TriggerExit) {
      Deliver3D(event);
    } else {
      Deliver2D(event);
    }
  }
  delivering_ = false;
}

}  // namespace engine::detail
