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
// Lifetime: the event does not own its subscribers. A subscriber that is an engine Object is
// held by handle: once that object is destroyed its handlers are skipped and pruned, so a
// subscriber that forgets to unsubscribe is never called dangling. Other subscribers must remove
// their handlers before they die.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct EventKey {
  const void* owner = nullptr;
  std::string name;
  bool operator==(const EventKey&) const = default;
};

template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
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
    RemoveLast([&](const Entry& e) { return e.hasMember && e.owner == owner && e.member == bytes; });
  }

  void Add(EventKey key, Function fn) {
    Entry e;
    e.owner = key.owner;
    e.name = std::move(key.name);
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
  }
  template <class O, class = std::enable_if_t<std::is_base_of_v<Object, O>>>
  void Add(O* object, std::string name, Function fn) {
    Entry e;
    e.owner = object;
    e.name = std::move(name);
    e.fn = std::move(fn);
    Track(e, object);
    entries_.push_back(std::move(e));
  }
  void Remove(const EventKey& key) {
    RemoveLast([&](const Entry& e) { return !e.hasMember && e.owner == key.owner && e.name == key.name; });
  }
  // Removes every handler of an owner.
  void RemoveAll(const void* owner) {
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

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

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
