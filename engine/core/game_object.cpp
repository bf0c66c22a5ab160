/*
 * Builds game objects and keeps the state that depends on their place in the hierarchy: activity,
 * scene membership and the components they own. Objects are created through the current World.
 * Changes of activity, parent or components are stored here first, then counted, and only then
 * reported to the World, so that nothing it asks during the report is answered from a stale cache.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace engine {

namespace {
GameObject::LayerChangedHook& LayerHook() {
  static GameObject::LayerChangedHook hook = nullptr;  // code, not state: no reset between tests
  return hook;
}
uint64_t NextCreationOrder() {
  static uint64_t next = 0;  // only ever compared, so it needs no reset between tests
  return ++next;
}
}  // namespace

GameObject::GameObject(std::string name, int sceneId, TransformKind kind)
    : name_(std::move(name)), creationOrder_(NextCreationOrder()), sceneId_(sceneId) {
  std::unique_ptr<Transform> t;
  if (kind == TransformKind::Rect) {
    t = std::make_unique<RectTransform>();
  } else {
    t = std::make_unique<Transform>();
  }
  transform_ = t.get();
  // The transform is wired by hand instead of through Attach, so OnComponentAdded is not raised
  // for it. The raw pointer stays good when components_ grows, since the vector moves only the
  // owning pointers.
  transform_->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent, TransformKind kind) {
  return World::Current().CreateObject(name, parent, kind);
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
  return Create(name, parent, TransformKind::Rect);
}

void GameObject::layer(int l) {
  if (l == layer_) return;
  const int previous = layer_;
  layer_ = l;
  if (LayerHook()) LayerHook()(*this, previous);
}

void GameObject::SetLayerChangedHook(LayerChangedHook hook) { LayerHook() = hook; }

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

Scene* GameObject::scene() const { return World::Current().FindScene(sceneId_); }

bool GameObject::markedForDestruction() const {
  if (Object::MarkedCount() == 0) return false;
  for (const Transform* t = transform_; t; t = t->parent()) {
    // The qualified call reads this node's own mark; the virtual one would walk up to the root
    // again at every step.
    if (t->gameObject()->Object::markedForDestruction()) return true;
  }
  return false;
}

bool GameObject::WorkOutActiveInHierarchy() const {
  const uint64_t now = detail::HierarchyChanges();
  bool active = true;
  // The walk ends at the first inactive node: with this object on and its parent off, it stops
  // after two nodes with false. The answer is kept with the current count, and activeInHierarchy()
  // reuses it until that count moves.
  for (const Transform* t = transform_; t && active; t = t->parent()) active = t->gameObject()->activeSelf_;
  activeKnownAt_ = now;
  activeKnown_ = active;
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The old state must be read before the flag flips, because the World needs it to tell whether
  // the effective activity changed. Under an inactive parent, for instance, it is false before and
  // after.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  detail::CountHierarchyChange();
  World::Current().OnActiveChanged(this, was);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
  // A root keeps the scene it has; a child belongs to its parent's scene.
  if (Transform* p = transform_->parent()) {
    int scene = p->gameObject()->sceneId_;
    // Every object holds its own copy of the scene id, so the whole subtree is rewritten, not just
    // the object that moved.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->sceneId_ = scene;
      for (Transform* c : g->transform_->children()) stack.push_back(c->gameObject());
    }
    detail::CountStructureChange();
  }
  World::Current().OnActiveChanged(this, wasActiveInHierarchy);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner and list entry are set before the World hears of the component, because Awake may run at
  // once and look for its siblings.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  detail::CountStructureChange();
  World::Current().OnComponentAdded(raw);
}

GameObject* GameObject::Find(const std::string& name) {
  for (GameObject* g : World::Current().AllObjects(false)) {
    if (g->name_ == name) return g;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* g : World::Current().AllObjects(false)) {
    if (g->tag_ == tag) return g;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : World::Current().AllObjects(false)) {
    if (g->tag_ == tag) out.push_back(g);
  }
  return out;
}

}  // namespace engine
