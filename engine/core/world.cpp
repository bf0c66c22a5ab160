#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/log.h"

namespace engine {

const World::SceneEntry* FindSceneEntry(const std::string& name);

namespace {
World* g_current = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

World::World(WorldOptions options) : options_(options) {
  previous_ = g_current;
  g_current = this;
  auto persistent = std::make_unique<Scene>();
  persistent->id = persistentSceneId_ = nextSceneId_++;
  persistent->name = kPersistentSceneName;
  persistent->isLoaded = true;
  scenes_.push_back(std::move(persistent));
}

World::~World() {
  World* saved = g_current;
  g_current = this;
  if (!quitting_) {
    quitting_ = true;
    for (auto& o : objects_) {
      if (!o->transform()->parent()) MarkForDestruction(o.get());
    }
    DestroyMarked();
  }
  // Routines whose owners are gone were destroyed with them; free what is left.
  for (auto& [id, e] : routines_) {
    if (e.coroutine) e.coroutine.destroy();
  }
  routines_.clear();
  objects_.clear();
  // Systems hear of the end last; one installed in two slots hears once.
  std::vector<FrameSystem*> systems;
  for (FrameSystem*& slot : systems_) {
    if (slot && std::find(systems.begin(), systems.end(), slot) == systems.end()) systems.push_back(slot);
    slot = nullptr;
  }
  for (FrameSystem* system : systems) system->OnWorldDestroyed(*this);
  g_current = saved == this ? previous_ : saved;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

void World::SetSystem(FrameSlot slot, FrameSystem* system) { systems_[static_cast<int>(slot)] = system; }

// ---------------------------------------------------------------- frame

void World::RunFrame(float realDeltaSeconds) {
  float dt = options_.fixedFrameTime > 0 ? options_.fixedFrameTime : std::max(0.0f, realDeltaSeconds);
  unscaledDeltaTime_ = dt;
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;

  phase_ = "scenes";  // 0. loads and unloads requested in earlier frames complete
  CompleteSceneOperations();
  phase_ = "input";  // 1. input poll
  PollInput();
  phase_ = "fixed";  // 2. FixedUpdate and physics steps with their callbacks
  RunFixedSteps();
  phase_ = "update";  // 3. Start for behaviours created before this frame, then Update
  RunStartsAndUpdates();
  phase_ = "routines";  // 4. routines
  RunRoutines();
  phase_ = "tweens";  // 5. tweens
  if (auto* tweens = GetSystem(FrameSlot::Tweens)) tweens->Tick(deltaTime_, unscaledDeltaTime_);
  phase_ = "late update";  // 6. LateUpdate
  RunLateUpdates();
  phase_ = "render";  // 7. camera renders and presentation, then audio bookkeeping
  if (auto* render = GetSystem(FrameSlot::Render)) render->Render();
  if (auto* audio = GetSystem(FrameSlot::Audio)) audio->Tick(deltaTime_, unscaledDeltaTime_);
  phase_ = "destroy";  // 8. deferred destruction
  DestroyMarked();
  phase_ = "idle";
}

void World::PollInput() {
  InputFrame previous = inputFrame_;
  InputFrame next;
  next.pointer = previous.pointer;
  if (input_) input_->Poll(next, previous);
  if (next.quitRequested) quitRequested_ = true;
  inputFrame_ = std::move(next);
}

void World::RunFixedSteps() {
  float step = options_.fixedDeltaTime;
  if (step <= 0) return;
  fixedAccumulator_ += deltaTime_;
  float frameDelta = deltaTime_;
  int steps = 0;
  while (fixedAccumulator_ + 1e-6 >= step && steps < options_.maxFixedStepsPerFrame) {
    deltaTime_ = step;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b->started_ && !b->markedForDestruction() && b->isActiveAndEnabled()) b->FixedUpdate();
    }
    if (auto* physics = GetSystem(FrameSlot::Physics)) physics->FixedStep(step);
    fixedAccumulator_ -= step;
    ++steps;
  }
  if (steps == options_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
  deltaTime_ = frameDelta;
}

void World::RunStartsAndUpdates() {
  // Behaviours added from here on (in Start or Update) wait for the next frame.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->startQueued_ && !b->started_ && !b->markedForDestruction() && b->isActiveAndEnabled()) {
      b->started_ = true;
      b->startQueued_ = false;
      b->Start();
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && !b->markedForDestruction() && b->isActiveAndEnabled()) b->Update();
  }
}

void World::RunLateUpdates() {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b->started_ && !b->markedForDestruction() && b->isActiveAndEnabled()) b->LateUpdate();
  }
}

// ---------------------------------------------------------------- lifecycle

GameObject* World::CreateObject(const std::string& name, Transform* parent, GameObject::TransformKind kind) {
  int sceneId = parent ? parent->gameObject()->sceneId() : targetSceneId();
  std::unique_ptr<GameObject> owned(new GameObject(name, sceneId, kind));
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) go->transform()->SetParent(parent, false);
  return go;
}

int World::targetSceneId() const {
  if (buildingSceneId_) return buildingSceneId_;
  if (activeSceneId_) return activeSceneId_;
  // Objects made before any scene was loaded go to an implicit scene.
  auto* self = const_cast<World*>(this);
  auto scene = std::make_unique<Scene>();
  scene->id = self->nextSceneId_++;
  scene->name = "Untitled";
  scene->isLoaded = true;
  self->activeSceneId_ = scene->id;
  self->scenes_.push_back(std::move(scene));
  return activeSceneId_;
}

void World::OnComponentAdded(Component* component) {
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  behaviours_.push_back(b);
  if (buildDepth_ > 0) {
    b->inBuild_ = true;
    pendingAwake_.push_back(b);
    return;
  }
  Awaken(b);
  EnableIfActive(b);
}

void World::Awaken(Behaviour* b) {
  if (b->awoken_ || b->markedForDestruction() || !b->gameObject()->activeInHierarchy()) return;
  b->awoken_ = true;
  b->Awake();
}

void World::EnableIfActive(Behaviour* b) {
  if (!b->awoken_ || b->enableCalled_ || b->markedForDestruction() || !b->isActiveAndEnabled()) return;
  b->enableCalled_ = true;
  if (!b->started_) b->startQueued_ = true;
  b->OnEnable();
}

void World::DisableIfEnabled(Behaviour* b, bool force) {
  if (!b->enableCalled_ || (!force && b->isActiveAndEnabled())) return;
  b->enableCalled_ = false;
  StopRoutinesOf(b);
  b->OnDisable();
}

void World::OnActiveChanged(GameObject* object, bool wasActiveInHierarchy) {
  bool now = object->activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  ApplyActivity(object, now);
}

void World::ApplyActivity(GameObject* object, bool nowActive) {
  for (Behaviour* b : object->GetComponentsInChildren<Behaviour>(true)) {
    if (b->inBuild_) continue;  // the build that made it will run its lifecycle
    if (nowActive) {
      Awaken(b);
      EnableIfActive(b);
    } else {
      DisableIfEnabled(b);
    }
  }
}

void World::OnEnabledChanged(Behaviour* b, bool wasActiveAndEnabled) {
  if (b->inBuild_) return;
  bool now = b->isActiveAndEnabled();
  if (now && !wasActiveAndEnabled) {
    Awaken(b);
    EnableIfActive(b);
  } else if (!now && wasActiveAndEnabled) {
    DisableIfEnabled(b);
  }
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  std::vector<Behaviour*> pending;
  pending.swap(pendingAwake_);
  std::vector<Handle> handles;
  handles.reserve(pending.size());
  for (Behaviour* b : pending) {
    b->inBuild_ = false;
    handles.push_back(b->handle());
  }
  for (size_t i = 0; i < pending.size(); ++i) {
    if (!Object::IsAlive(handles[i])) continue;
    Awaken(pending[i]);
    EnableIfActive(pending[i]);
  }
}

// ---------------------------------------------------------------- destruction

void World::MarkForDestruction(Object* object) {
  if (!object || object->marked_) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its game object");
    return;
  }
  object->marked_ = true;
  marked_.push_back(object->handle());
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->marked_ = true;
      for (auto& c : g->components()) c->marked_ = true;
      for (Transform* child : g->transform()->children()) stack.push_back(child->gameObject());
    }
  }
}

void World::DestroyMarked() {
  // OnDestroy may destroy more; keep going until nothing is left.
  while (!marked_.empty()) {
    std::vector<Handle> batch;
    batch.swap(marked_);
    for (Handle h : batch) {
      if (Object* o = Object::Resolve(h)) DestroyNow(o);
    }
  }
}

void World::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObject(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    FreeComponent(c);
  }
}

void World::DestroyGameObject(GameObject* root) {
  std::vector<GameObject*> all;
  CollectHierarchy(root, true, all);
  std::vector<Behaviour*> behaviours;
  for (GameObject* g : all) {
    for (Behaviour* b : g->GetComponents<Behaviour>()) behaviours.push_back(b);
  }
  for (Behaviour* b : behaviours) DisableIfEnabled(b, true);
  for (Behaviour* b : behaviours) {
    StopRoutinesOf(b);
    if (b->awoken_) b->OnDestroy();
  }
  for (GameObject* g : all) {
    for (auto& c : g->components()) {
      for (FrameSystem* s : systems_) {
        if (s) s->OnObjectDestroyed(*c);
      }
    }
    for (FrameSystem* s : systems_) {
      if (s) s->OnObjectDestroyed(*g);
    }
  }
  root->transform()->DetachFromParent();
  std::unordered_set<const Object*> dead(behaviours.begin(), behaviours.end());
  std::erase_if(behaviours_, [&](Behaviour* b) { return dead.count(b) != 0; });
  std::erase_if(pendingAwake_, [&](Behaviour* b) { return dead.count(b) != 0; });
  std::unordered_set<const GameObject*> goneObjects(all.begin(), all.end());
  // Children are freed before their parents so no child sees a freed parent.
  std::vector<std::unique_ptr<GameObject>> freed;
  std::erase_if(objects_, [&](std::unique_ptr<GameObject>& o) {
    if (!goneObjects.count(o.get())) return false;
    freed.push_back(std::move(o));
    return true;
  });
  for (auto it = freed.rbegin(); it != freed.rend(); ++it) {
    // Detach the transform links so destructors never follow them.
    (*it)->transform()->children_.clear();
    (*it)->transform()->parent_ = nullptr;
    it->reset();
  }
}

void World::FreeComponent(Component* component) {
  GameObject* go = component->gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(component)) {
    DisableIfEnabled(b, true);
    StopRoutinesOf(b);
    if (b->awoken_) b->OnDestroy();
    std::erase(behaviours_, b);
    std::erase(pendingAwake_, b);
  }
  for (FrameSystem* s : systems_) {
    if (s) s->OnObjectDestroyed(*component);
  }
  std::erase_if(go->components_, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void World::Quit() {
  if (quitting_) return;
  quitting_ = true;
  size_t n = behaviours_.size();
  std::vector<Handle> handles;
  for (size_t i = 0; i < n; ++i) handles.push_back(behaviours_[i]->handle());
  for (size_t i = 0; i < n; ++i) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(handles[i]));
    if (b && b->awoken_) b->OnApplicationQuit();
  }
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->transform()->parent()) roots.push_back(o.get());
  }
  for (GameObject* r : roots) MarkForDestruction(r);
  DestroyMarked();
}

// ---------------------------------------------------------------- scenes

Scene* World::FindScene(int id) {
  for (auto& s : scenes_) {
    if (s->id == id) return s.get();
  }
  return nullptr;
}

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
  if (includePersistent) out.push_back(FindScene(persistentSceneId_));
  return out;
}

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
  pendingScenes_.push_back({PendingScene::Unload, scene->name, scene->id, op});
  return op;
}

void World::CompleteSceneOperations() {
  std::vector<PendingScene> pending;
  pending.swap(pendingScenes_);
  for (auto& p : pending) {
    if (p.kind == PendingScene::Load) {
      LoadNow(p.name, false);
    } else {
      DestroyScene(p.sceneId);
    }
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
    for (Scene* s : LoadedScenes(false)) DestroyScene(s->id);
  }
  auto scene = std::make_unique<Scene>();
  scene->id = nextSceneId_++;
  scene->name = name;
  scene->buildIndex = entry->buildIndex;
  scene->isLoaded = true;
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  if (replaceAll || !activeSceneId_) activeSceneId_ = raw->id;
  SceneManager::Builder builder = entry->builder;  // the builder may register scenes
  int previous = buildingSceneId_;
  buildingSceneId_ = raw->id;
  BeginBuild();
  builder(*raw);
  buildingSceneId_ = previous;
  EndBuild();
  return raw;
}

void World::DestroyScene(int sceneId) {
  Scene* s = FindScene(sceneId);
  if (!s || !s->isLoaded) return;
  for (GameObject* r : RootsOf(sceneId)) MarkForDestruction(r);
  s->isLoaded = false;
  if (activeSceneId_ == sceneId) {
    auto loaded = LoadedScenes(false);
    activeSceneId_ = loaded.empty() ? 0 : loaded.front()->id;
  }
}

void World::MoveToPersistentScene(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform()->root()->gameObject();
  std::vector<GameObject*> all;
  CollectHierarchy(root, true, all);
  for (GameObject* g : all) g->sceneId_ = persistentSceneId_;
}

std::vector<GameObject*> World::RootsOf(int sceneId) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (o->sceneId_ == sceneId && !o->transform()->parent()) out.push_back(o.get());
  }
  return out;
}

void World::CollectHierarchy(GameObject* object, bool includeInactive, std::vector<GameObject*>& out) const {
  if (!includeInactive && !object->activeSelf()) return;
  out.push_back(object);
  for (Transform* c : object->transform()->children()) CollectHierarchy(c->gameObject(), includeInactive, out);
}

std::vector<GameObject*> World::AllObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  auto* self = const_cast<World*>(this);
  for (Scene* s : self->LoadedScenes(true)) {
    for (GameObject* r : RootsOf(s->id)) CollectHierarchy(r, includeInactive, out);
  }
  return out;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  if (!owner || owner->markedForDestruction() || !owner->isActiveAndEnabled()) {
    Log::Error("a routine cannot start: its owner " + (owner ? owner->ToString() : std::string("(none)")) +
               " is not active and enabled");
    return {};
  }
  uint64_t id = nextRoutineId_++;
  RoutineEntry& e = routines_[id];
  e.owner = owner->handle();
  e.ownerPtr = owner;
  e.coroutine = routine.Release();
  ResumeRoutine(id);
  return {id};
}

void World::ResumeRoutine(uint64_t id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  RoutineEntry& e = it->second;  // map nodes stay put while others are added
  e.running = true;
  e.coroutine.promise().wait = detail::WaitNone{};
  runningOwners_.push_back(e.ownerPtr);
  e.coroutine.resume();
  runningOwners_.pop_back();
  e.running = false;
  if (e.stopped || e.coroutine.done()) {
    e.coroutine.destroy();
    routines_.erase(id);
  }
}

bool World::RoutineReady(const RoutineEntry& e) const {
  const detail::Wait& w = e.coroutine.promise().wait;
  if (std::holds_alternative<detail::WaitNone>(w)) return true;
  if (auto* f = std::get_if<detail::WaitFrame>(&w)) return frameCount_ > f->afterFrame;
  if (auto* t = std::get_if<detail::WaitTime>(&w)) return (t->scaled ? time_ : unscaledTime_) + 1e-9 >= t->until;
  if (auto* c = std::get_if<detail::WaitCondition>(&w)) return c->condition ? c->condition() == c->until : true;
  if (auto* ch = std::get_if<detail::WaitChild>(&w)) return *ch->done;
  return true;
}

void World::RunRoutines() {
  std::vector<uint64_t> ids;
  ids.reserve(routines_.size());
  for (auto& [id, e] : routines_) ids.push_back(id);
  for (uint64_t id : ids) {
    auto it = routines_.find(id);
    if (it == routines_.end()) continue;
    RoutineEntry& e = it->second;
    if (!Object::IsAlive(e.owner)) {
      e.coroutine.destroy();
      routines_.erase(it);
      continue;
    }
    if (e.ownerPtr->markedForDestruction() || !e.ownerPtr->isActiveAndEnabled()) continue;
    if (RoutineReady(e)) ResumeRoutine(id);
  }
}

void World::StopRoutine(RoutineHandle handle) {
  auto it = routines_.find(handle.id);
  if (it == routines_.end()) return;
  if (it->second.running) {
    it->second.stopped = true;
    return;
  }
  it->second.coroutine.destroy();
  routines_.erase(it);
}

void World::StopRoutinesOf(const Behaviour* owner) {
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->second.ownerPtr != owner) {
      ++it;
    } else if (it->second.running) {
      it->second.stopped = true;
      ++it;
    } else {
      it->second.coroutine.destroy();
      it = routines_.erase(it);
    }
  }
}

}  // namespace engine
