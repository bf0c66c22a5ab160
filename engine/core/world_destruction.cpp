// Deferred destruction and quitting; the rules are the destruction contract in world.h.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Every object of a hierarchy, parents before children, as it is now.
void Collect(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform()->children()) Collect(child->gameObject(), out);
}

std::vector<Handle> HandlesOf(const std::vector<GameObject*>& objects) {
  std::vector<Handle> out;
  out.reserve(objects.size());
  for (GameObject* g : objects) out.push_back(g->handle());
  return out;
}

bool IsUnder(const GameObject* object, const GameObject* root) {
  for (const Transform* t = object->transform(); t; t = t->parent()) {
    if (t->gameObject() == root) return true;
  }
  return false;
}

}  // namespace

void World::MarkForDestruction(Object* object) {
  if (!object || object->marked_) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its game object");
    return;
  }
  object->Mark();
  marked_.push_back(object->handle());
}

bool World::InFreeingHierarchy(const GameObject* object) const {
  for (const Transform* t = object->transform(); t; t = t->parent()) {
    const GameObject* g = t->gameObject();
    if (g->freeingRoot_ || g->destroying_) return true;
  }
  return false;
}

bool World::RefuseAddition(GameObject* object, const char* what) {
  if (!object || !object->markedForDestruction()) return false;
  Log::Error(std::string("cannot add ") + what + " to " + object->name() +
             ": that object is being destroyed; what was made goes with it");
  return true;
}

bool World::RefuseReparent(GameObject* object, GameObject* newParent) {
  if (object->destroying_) {
    Log::Error("cannot move " + object->name() + ": it is being destroyed");
    return true;
  }
  if (newParent && InFreeingHierarchy(newParent)) {
    Log::Error("cannot move " + object->name() + " under " + newParent->name() + ": that object is being destroyed");
    return true;
  }
  return false;
}

void World::DestroyMarked() {
  ++destroyingDepth_;
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!marked_.empty()) {
    std::vector<Handle> batch;
    batch.swap(marked_);
    for (Handle h : batch) {
      Object* o = Object::Resolve(h);
      if (!o) continue;  // went with a hierarchy freed earlier in this pass
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        FreeGameObject(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        FreeComponent(c);
      }
    }
  }
  --destroyingDepth_;
}

void World::FreeGameObject(GameObject* root) {
  root->freeingRoot_ = true;
  Handle rootHandle = root->handle();
  std::vector<GameObject*> initial;
  Collect(root, initial);
  std::vector<Handle> initialHandles = HandlesOf(initial);

  // Still going: alive and, at this moment, under the root.
  auto stillGoing = [&](Handle h) -> GameObject* {
    auto* g = static_cast<GameObject*>(Object::Resolve(h));
    return g && IsUnder(g, root) ? g : nullptr;
  };
  auto behavioursOf = [](GameObject* g) {
    std::vector<Handle> out;
    for (Behaviour* b : g->GetComponents<Behaviour>()) out.push_back(b->handle());
    return out;
  };

  // 1. OnDisable for every enabled behaviour still in the hierarchy.
  for (Handle h : initialHandles) {
    GameObject* g = stillGoing(h);
    if (!g) continue;
    for (Handle bh : behavioursOf(g)) {
      auto* b = static_cast<Behaviour*>(Object::Resolve(bh));
      if (b && stillGoing(h)) DisableIfEnabled(b, true);
    }
  }

  // 2. Object by object from the top: once its OnDestroy begins an object is committed.
  std::vector<GameObject*> current;
  Collect(root, current);
  for (Handle h : HandlesOf(current)) {
    GameObject* g = stillGoing(h);
    if (!g) continue;
    g->destroying_ = true;
    for (Handle bh : behavioursOf(g)) {
      auto* b = static_cast<Behaviour*>(Object::Resolve(bh));
      if (!b) continue;
      DisableIfEnabled(b, true);  // in case an earlier callback enabled it again
      routines_.StopAllOf(b);
      if (b->awoken_) b->OnDestroy();
    }
  }

  // 3. Free what is under the root now; nothing can have joined it since step 2 began.
  std::vector<GameObject*> gone;
  Collect(root, gone);
  root->transform()->DetachFromParent();
  ReleaseObjects(gone);

  // Rescued objects were disabled while they were going; enable the ones that are active now.
  for (Handle h : initialHandles) {
    auto* g = static_cast<GameObject*>(Object::Resolve(h));
    if (!g || h == rootHandle) continue;
    for (Behaviour* b : g->GetComponents<Behaviour>()) {
      if (!b->inBuild_) EnableIfActive(b);
    }
  }
}

void World::ReleaseObjects(const std::vector<GameObject*>& gone) {
  // Marked, not looked up: the lists are long and most of what is in them stays.
  for (GameObject* g : gone) {
    g->leaving_ = true;
    for (auto& c : g->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->leaving_ = true;
  }
  ForgetLeavingBehaviours();
  std::vector<std::unique_ptr<GameObject>> freed;
  std::erase_if(objects_, [&](std::unique_ptr<GameObject>& o) {
    if (!o->leaving_) return false;
    freed.push_back(std::move(o));
    return true;
  });
  // Children before parents; the transform links are cut first so no destructor follows them.
  for (auto it = freed.rbegin(); it != freed.rend(); ++it) {
    (*it)->transform()->children_.clear();
    (*it)->transform()->parent_ = nullptr;
    detail::CountHierarchyChange();
    it->reset();
  }
}

void World::FreeComponent(Component* component) {
  Handle handle = component->handle();
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    DisableIfEnabled(b, true);
    routines_.StopAllOf(b);
    if (b->awoken_) b->OnDestroy();
    if (!Object::IsAlive(handle)) return;  // its object went during the callbacks
    b->leaving_ = true;
    ForgetLeavingBehaviours();
  }
  GameObject* go = component->gameObject();
  std::erase_if(go->components_, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
  detail::CountStructureChange();
}

void World::Quit() {
  if (quitting_) return;
  if (inFrame_ || buildDepth_ > 0 || destroyingDepth_ > 0) {
    // Freeing now would pull objects out from under the loop that is running.
    quitPending_ = true;
    quitRequested_ = true;
    return;
  }
  quitting_ = true;
  quitPending_ = false;
  std::vector<Handle> handles;
  handles.reserve(behaviours_.size());
  for (Behaviour* b : behaviours_) handles.push_back(b->handle());
  for (Handle h : handles) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(h));
    if (b && b->awoken_) b->OnApplicationQuit();
  }
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->transform()->parent()) roots.push_back(o.get());
  }
  for (GameObject* r : roots) MarkForDestruction(r);
  DestroyMarked();
}

}  // namespace engine
