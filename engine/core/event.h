#pragma once
// Multicast event with handler identity.
//
//   Event<int> changed;
//   changed.Add(this, &Counter::OnChanged);      // owner + member function
//   changed.Add(EventKey{this, "refresh"}, [this](int v) { ... });   // lambda with an explicit key
//   changed(5);                                   // raise
//   changed.Remove(this, &Counter::OnChanged);    // removes one occurrence
//
// Adding the same handler twice calls it twice; removing removes the most recently added
// occurrence. Raising works on a snapshot of the list taken when the raise starts, so handlers may
// add or remove handlers (themselves included) while it runs; the change applies from the next raise.
//
// Lifetime contract
// - The event does not own its subscribers; it owns the handler functions (and what they capture).
// - A subscriber that is an engine Object is held by handle, whichever form of Add was used (member
//   function, EventKey{this, ...} with a lambda, or an object and a name): once that object has
//   been freed its handlers are skipped and dropped, so a subscriber that forgets to unsubscribe is
//   never called dangling. A handler whose object is dying but not yet freed (destroyed this frame)
//   is still called.
// - Other subscribers (plain classes, free functions) must remove their handlers before they die.
// - Handlers are matched for removal by owner address and name or member function; handlers of
//   freed owners are dropped first, so a new object at a freed one's address never removes them.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Names a lambda handler: its owner and a name. An owner that is an engine Object is tracked.
struct EventKey {
  EventKey() = default;
  template <class O>
  EventKey(const O* owner_, std::string name_) : owner(owner_), name(std::move(name_)) {
    if constexpr (std::is_base_of_v<Object, O>) {
      if (owner_) {
        tracked = true;
        object = static_cast<const Object*>(owner_)->handle();
      }
    }
  }
  const void* owner = nullptr;
  std::string name;
  bool tracked = false;
  Handle object;
  bool operator==(const EventKey& o) const { return owner == o.owner && name == o.name; }
};

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    Prune();
    Entry e;
    e.owner = owner;
    e.member = MemberBytes(method);
    e.hasMember = true;
    e.fn = [owner, method](Args... args) { (owner->*method)(args...); };
    Track(e, owner);
    entries_.push_back(std::move(e));
  }
  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    auto bytes = MemberBytes(method);
    Prune();
    RemoveLast([&](const Entry& e) { return e.hasMember && e.owner == owner && e.member == bytes; });
  }

  void Add(EventKey key, Function fn) {
    Prune();
    Entry e;
    e.owner = key.owner;
    e.name = std::move(key.name);
    e.tracked = key.tracked;
    e.object = key.object;
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
  }
  template <class O, class = std::enable_if_t<std::is_base_of_v<Object, O>>>
  void Add(O* object, std::string name, Function fn) {
    Prune();
    Entry e;
    e.owner = object;
    e.name = std::move(name);
    e.fn = std::move(fn);
    Track(e, object);
    entries_.push_back(std::move(e));
  }
  void Remove(const EventKey& key) {
    Prune();
    RemoveLast([&](const Entry& e) { return !e.hasMember && e.owner == key.owner && e.name == key.name; });
  }
  // Removes every handler of an owner.
  void RemoveAll(const void* owner) {
    Prune();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; }),
                   entries_.end());
  }
  void Clear() { entries_.clear(); }

  void Invoke(Args... args) {
    Prune();
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e.tracked && !Object::IsAlive(e.object)) continue;
      e.fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

  // Live handlers: those of freed owners do not count.
  size_t Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.tracked || Object::IsAlive(e.object); }));
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    const void* owner = nullptr;
    std::array<unsigned char, 16> member{};
    bool hasMember = false;
    std::string name;
    bool tracked = false;
    Handle object;
    Function fn;
  };

  template <class M>
  static std::array<unsigned char, 16> MemberBytes(M method) {
    static_assert(sizeof(M) <= 16, "member function pointer larger than expected");
    std::array<unsigned char, 16> bytes{};
    std::memcpy(bytes.data(), &method, sizeof(M));
    return bytes;
  }
  template <class C>
  static void Track(Entry& e, C* owner) {
    if constexpr (std::is_base_of_v<Object, C>) {
      if (owner) {
        e.tracked = true;
        e.object = static_cast<const Object*>(owner)->handle();
      }
    }
  }
  template <class Pred>
  void RemoveLast(Pred pred) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (pred(*it)) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.tracked && !Object::IsAlive(e.object); }),
                   entries_.end());
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
