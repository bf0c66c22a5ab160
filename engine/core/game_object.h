#pragma once
// A named node of a scene: tag, layer, active flag, a transform and a list of components it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Behaviour;
struct Scene;

class GameObject final : public Object {
 public:
  enum class TransformKind { Plain, Rect };

  // Creates an object in the scene being built, or else in the active scene, under parent if given.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr,
                            TransformKind kind = TransformKind::Plain);
  // Shorthand for an interface element with a RectTransform.
  static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);
  ~GameObject() override;

  // --- identity
  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }
  std::string GetName() const override { return name_; }
  const std::string& tag() const { return tag_; }
  void tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void layer(int l);
  // Called after any object's layer changed (the renderer index follows renderers through it).
  using LayerChangedHook = void (*)(GameObject& object, int previousLayer);
  static void SetLayerChangedHook(LayerChangedHook hook);
  // Grows with every object made: the order roots take in their scene's hierarchy.
  uint64_t creationOrder() const { return creationOrder_; }
  Scene* scene() const;
  int sceneId() const { return sceneId_; }
  // Dying: this object or one above it was destroyed (see the destruction contract in world.h).
  bool markedForDestruction() const override;

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  // Asked of every behaviour in every phase of every frame; hierarchies change far more rarely.
  bool activeInHierarchy() const {
    return activeKnownAt_ == detail::HierarchyChanges() ? activeKnown_ : WorkOutActiveInHierarchy();
  }
  void SetActive(bool active);

  // --- components
  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const;

  // Adds a component. Awake (and OnEnable when active) run at once, or at the end of the
  // current build when a scene or template is being built, so builders can set fields first.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (detail::IsA<T>(*c)) return dynamic_cast<T*>(c.get());
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (detail::IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
    }
    return out;
  }
  // Depth first, this object first, children in sibling order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // --- finding (loaded scenes, active objects only)
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  void OnParentChanged(bool wasActiveInHierarchy);
  GameObject(std::string name, int sceneId, TransformKind kind);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_) {
      if (detail::IsA<T>(*c)) out.push_back(dynamic_cast<T*>(c.get()));
    }
    for (Transform* child : transform_->children()) {
      child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  uint64_t creationOrder_ = 0;
  bool activeSelf_ = true;
  bool leaving_ = false;  // being freed: the world takes it out of its list
  bool WorkOutActiveInHierarchy() const;
  // activeInHierarchy as last worked out, while no object's active flag or parent changed since.
  mutable uint64_t activeKnownAt_ = 0;
  mutable bool activeKnown_ = true;
  int sceneId_ = 0;
  bool freeingRoot_ = false;  // the world is running the destruction callbacks of this hierarchy
  bool destroying_ = false;   // this object's own OnDestroy has begun: it will be freed
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;  // components_[0]
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
