/*
 * Keeps the slot table that lets a handle tell a live object from a freed one. Construction takes
 * a freed slot or appends one, destruction empties it and moves its generation on, and lookups
 * accept a handle only while both generations agree.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/world.h"

namespace engine {
namespace {

// Slot table behind handles. Slot 0 is never used, so a zero handle is always null.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Registry {
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> free;
};
Registry& Slots() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  auto& r = Slots();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  handle_ = {index, r.slots[index].generation};
}

Object::~Object() {
  if (marked_) --markedCount_;
  auto& r = Slots();
  Slot& slot = r.slots[handle_.index];
  slot.object = nullptr;
  // A handle {5, 1} stops matching once slot 5 moves to generation 2, even after another object
  // takes the slot. Zero is skipped on wraparound, since it marks the null handle.
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  r.free.push_back(handle_.index);
}

bool Object::IsAlive(Handle h) {
  auto& r = Slots();
  return h.generation != 0 && h.index < r.slots.size() && r.slots[h.index].generation == h.generation &&
         r.slots[h.index].object != nullptr;
}

Object* Object::Resolve(Handle h) { return IsAlive(h) ? Slots().slots[h.index].object : nullptr; }

std::string Object::ToString() const { return GetName(); }

void Destroy(Object* object) {
  // Null, or a call with no current World, is ignored.
  if (!object || !World::HasCurrent()) return;
  World::Current().MarkForDestruction(object);
}

}  // namespace engine
