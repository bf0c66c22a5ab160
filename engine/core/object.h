#pragma once
// Object is the base of everything that lives in a scene (game objects and components).
// Every object gets a Handle: a slot index plus a generation. The slot is freed when the object is
// destroyed and the generation moves on, so a Ref<T> holding an old handle reads as null from then
// on instead of dangling.
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const Handle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // True while the object exists (until its deferred destruction has run).
  static bool IsAlive(Handle h);
  // The live object behind a handle, or null.
  static Object* Resolve(Handle h);

  // True once Destroy() named this object (or, for game objects and components, an object above
  // it); the object still exists until the destruction phase at the end of the frame.
  virtual bool markedForDestruction() const { return marked_; }
  // How many live objects are marked, in every world: while none is, no object is dying, and
  // questions about dying hierarchies need not walk them. Tied to the objects' lifetimes, so no
  // static reset touches it.
  static int MarkedCount() { return markedCount_; }

  virtual std::string GetName() const = 0;
  // "name (Type)", the form the log prints for an object.
  virtual std::string ToString() const;

 private:
  friend class World;
  void Mark() {
    marked_ = true;
    ++markedCount_;
  }
  Handle handle_;
  bool marked_ = false;
  static inline int markedCount_ = 0;
};

namespace detail {
// Counts changes of any object's active flag or parent, in every world. It only grows (no static
// reset: an answer kept at an old count must never match again), so what was worked out from the
// hierarchy stays good while the count is the same.
inline uint64_t& HierarchyChangeCount() {
  static uint64_t count = 1;
  return count;
}
inline uint64_t HierarchyChanges() { return HierarchyChangeCount(); }
// Counts changes of what searches of a world see: objects and components made or freed, active
// and enabled flags, parents, the order of children, scenes loaded or unloaded and objects moved
// between them, worlds made or gone. It only grows, like the hierarchy count; search answers kept
// at one count stay good while the count is the same.
inline uint64_t& StructureChangeCount() {
  static uint64_t count = 1;
  return count;
}
inline uint64_t StructureChanges() { return StructureChangeCount(); }
inline void CountStructureChange() { ++StructureChangeCount(); }
inline void CountHierarchyChange() {
  ++HierarchyChangeCount();
  CountStructureChange();
}
}  // namespace detail

// Weak reference: reads as null once the object it names has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT
  Ref(T* object) : ptr_(object) {  // NOLINT: a raw pointer converts at the point of storing
    if (object) handle_ = static_cast<const Object*>(object)->handle();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const { return ptr_ && Object::IsAlive(handle_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    handle_ = {};
  }
  Handle handle() const { return handle_; }

  // Checked cast: null when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T* ptr_ = nullptr;
  Handle handle_;
};

// Deferred destruction: the object and, for a game object, its components and children are
// destroyed at the end of the current frame.
void Destroy(Object* object);
template <class T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.get()));
}

}  // namespace engine
