// Scenes of the world: loading, unloading, the persistent scene and finding objects in them.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {

// Looks a registered scene up by name; QueueLoad and LoadNow both take null to mean that no scene
// of that name is registered.
const World::SceneEntry* FindSceneEntry(const std::string& name);

// ---------------------------------------------------------------- scenes

Scene* World::FindScene(int id) {
  for (auto& s : scenes_) {
    if (s->id == id) return s.get();
  }
  return nullptr;
}

// Several loaded scenes may share a name; the one that comes first in scenes_ is returned.
Scene* World::FindSceneByName(const std::string& name) {
  for (auto& s : scenes_) {
    if (s->isLoaded && s->name == name && s->id != persistentSceneId_) return s.get();
  }
  return nullptr;
}

std::vector<Scene*> World::LoadedScenes(bool includePersistent) {
  std::vector<Scene*> out;
  for (auto& s : scenes_) {
    if (s->isLoaded && s->id != persistentSceneId_) out.push_back(s.get());
  }
  // The persistent scene goes last, so searches built on this list meet its objects after those of
  // the other scenes.
  if (includePersistent) out.push_back(FindScene(persistentSceneId_));
  return out;
}

// An activeSceneId_ of 0 means that no scene is active.
Scene* World::activeScene() { return activeSceneId_ ? FindScene(activeSceneId_) : nullptr; }

void World::SetActiveScene(Scene* scene) {
  if (scene && scene->isLoaded && scene->id != persistentSceneId_) activeSceneId_ = scene->id;
}

std::shared_ptr<AsyncOperation> World::QueueLoad(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!FindSceneEntry(name)) {
    Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
    op->done_ = true;
    return op;
  }
  // Only the name is checked at this point; the load itself waits for CompleteSceneOperations. An
  // unknown name queues nothing and hands back an operation that is already done.
  pendingScenes_.push_back({PendingScene::Load, name, 0, op});
  return op;
}

std::shared_ptr<AsyncOperation> World::QueueUnload(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  if (!scene || !scene->isLoaded || scene->id == persistentSceneId_) {
    Log::Error("cannot unload scene: it is not loaded");
    op->done_ = true;
    return op;
  }
  // The id is queued as well as the name because names can repeat. DestroyScene looks the id up
  // again, so a second unload queued for the same scene changes nothing and still completes.
  pendingScenes_.push_back({PendingScene::Unload, scene->name, scene->id, op});
  return op;
}

void World::CompleteSceneOperations() {
  std::vector<PendingScene> pending;
  // Builders and completed callbacks can queue further operations. These land in the emptied
  // pendingScenes_ and wait for the next call, so the loop below never walks a list that is
  // growing.
  pending.swap(pendingScenes_);
  for (auto& p : pending) {
    if (p.kind == PendingScene::Load) {
      LoadNow(p.name, false);
    } else {
      DestroyScene(p.sceneId);
    }
    // Set before the callback runs, so that the callback sees its own operation as done.
    p.op->done_ = true;
    if (p.op->completed) p.op->completed();
  }
}

Scene* World::LoadNow(const std::string& name, bool replaceAll) {
  const SceneEntry* entry = FindSceneEntry(name);
  if (!entry) {
    Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
    return nullptr;
  }
  if (replaceAll) {
    // This runs before the new scene is added, so the new one is not unloaded with the rest. The
    // old objects are only marked here and may still exist while the builder runs.
    for (Scene* s : LoadedScenes(false)) DestroyScene(s->id);
  }
  auto scene = std::make_unique<Scene>();
  scene->id = nextSceneId_++;
  scene->name = name;
  scene->buildIndex = entry->buildIndex;
  scene->isLoaded = true;
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  detail::CountStructureChange();
  if (replaceAll || !activeSceneId_) activeSceneId_ = raw->id;
  SceneManager::Builder builder = entry->builder;  // the builder may register scenes
  // A builder may load another scene in turn; the saved id lets the outer build carry on under its
  // own scene. It is put back before EndBuild.
  int previous = buildingSceneId_;
  buildingSceneId_ = raw->id;
  BeginBuild();
  builder(*raw);
  buildingSceneId_ = previous;
  EndBuild();
  return raw;
}

// Marks the roots only, since freeing a root takes everything under it. The Scene entry stays in
// scenes_ with isLoaded false, so a repeated call returns early.
void World::DestroyScene(int sceneId) {
  Scene* s = FindScene(sceneId);
  if (!s || !s->isLoaded) return;
  for (GameObject* r : RootsOf(sceneId)) MarkForDestruction(r);
  // Must come before LoadedScenes below, or the scene could be chosen as its own successor. With
  // scenes 1, 2 and 3 loaded and 1 active, destroying 1 makes 2 active.
  s->isLoaded = false;
  detail::CountStructureChange();
  if (activeSceneId_ == sceneId) {
    auto loaded = LoadedScenes(false);
    activeSceneId_ = loaded.empty() ? 0 : loaded.front()->id;
  }
}

// Moves the whole hierarchy from its root, whichever member was passed. DestroyScene finds objects
// through their root's scene, so a child moved alone would still go with its old root.
void World::MoveToPersistentScene(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform()->root()->gameObject();
  std::vector<GameObject*> all;
  CollectHierarchy(root, true, all);
  for (GameObject* g : all) g->sceneId_ = persistentSceneId_;
  detail::CountStructureChange();
}

std::vector<GameObject*> World::RootsOf(int sceneId) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (o->sceneId_ == sceneId && !o->transform()->parent()) out.push_back(o.get());
  }
  return out;
}

void World::CollectHierarchy(GameObject* object, bool includeInactive, std::vector<GameObject*>& out) const {
  // An inactive object ends the walk for its whole subtree, which is why testing activeSelf alone
  // is enough below an active start.
  if (!includeInactive && !object->activeSelf()) return;
  out.push_back(object);
  for (Transform* c : object->transform()->children()) CollectHierarchy(c->gameObject(), includeInactive, out);
}

std::vector<GameObject*> World::AllObjects(bool includeInactive) const { return KeptAllObjects(includeInactive); }

// Keeps one list with inactive objects and one without, each valid while the structure count
// stands still. A change to scenes or hierarchy that is not counted would leave a stale list in
// use. The reference is to the kept list itself, which a later call may replace; AllObjects
// returns a copy.
const std::vector<GameObject*>& World::KeptAllObjects(bool includeInactive) const {
  KnownObjects& known = knownObjects_[includeInactive ? 1 : 0];
  if (known.at == detail::StructureChanges()) return known.objects;
  auto* self = const_cast<World*>(this);
  const std::vector<Scene*> scenes = self->LoadedScenes(true);
  // The roots of every loaded scene in one pass over the objects (as RootsOf finds them, scene
  // by scene): searches call this every frame.
  std::vector<std::vector<GameObject*>> roots(scenes.size());
  for (auto& o : objects_) {
    if (o->transform()->parent()) continue;
    // An object whose scene is no longer loaded matches no entry and is left out, even if it has
    // not been freed yet.
    for (size_t i = 0; i < scenes.size(); ++i) {
      if (scenes[i]->id != o->sceneId_) continue;
      roots[i].push_back(o.get());
      break;
    }
  }
  std::vector<GameObject*> out;
  for (const auto& sceneRoots : roots)
    for (GameObject* r : sceneRoots) CollectHierarchy(r, includeInactive, out);
  known.at = detail::StructureChanges();
  known.objects = std::move(out);
  return known.objects;
}

}  // namespace engine
