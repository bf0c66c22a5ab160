#pragma once
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

namespace detail {
// Whether `component` is a T, as dynamic_cast would answer: asked once per concrete type and then
// remembered, since a failing dynamic_cast compares type names as strings along the whole class
// tree, and searches for components ask it of every component they pass.
template <class T>
bool IsA(const Object& component) {
  thread_local std::unordered_map<const std::type_info*, bool> known;
  const std::type_info* type = &typeid(component);
  auto found = known.find(type);
  if (found != known.end()) return found->second;
  const bool is = dynamic_cast<const T*>(&component) != nullptr;
  known.emplace(type, is);
  return is;
}
}  // namespace detail

// A component belongs to exactly one game object, which owns it.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  std::string GetName() const override;
  std::string ToString() const override;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  // Dying: this component or its game object is going.
  bool markedForDestruction() const override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
