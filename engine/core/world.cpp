#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/log.h"

namespace engine {

namespace {
World* g_current = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// Whether a behaviour takes part in a phase: not dying, enabled and active. Asked of every
// behaviour in every phase, so it makes no call while nothing is dying and the hierarchy is known.
inline bool TakesPart(const Behaviour* b) {
  if (Object::MarkedCount() != 0 && b->markedForDestruction()) return false;
  const GameObject* go = b->gameObject();
  return b->enabled() && go && go->activeInHierarchy();
}
}  // namespace

World::World(WorldOptions options) : options_(options) {
  previous_ = g_current;
  g_current = this;
  auto persistent = std::make_unique<Scene>();
  persistent->id = persistentSceneId_ = nextSceneId_++;
  persistent->name = kPersistentSceneName;
  persistent->isLoaded = true;
  scenes_.push_back(std::move(persistent));
  detail::CountStructureChange();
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
  objects_.clear();
  detail::CountStructureChange();
  for (auto& slot : systems_) slot.reset();
  g_current = saved == this ? previous_ : saved;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

FrameSystem& World::InstallSystem(FrameSlot slot, std::unique_ptr<FrameSystem> system) {
  auto& held = systems_[static_cast<int>(slot)];
  held = std::move(system);
  return *held;
}

// ---------------------------------------------------------------- frame

void World::RunFrame(float realDeltaSeconds) {
  float dt = options_.fixedFrameTime > 0 ? options_.fixedFrameTime : std::max(0.0f, realDeltaSeconds);
  unscaledDeltaTime_ = dt;
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
  inFrame_ = true;

  phase_ = "scenes";  // 0. loads and unloads requested in earlier frames complete
  CompleteSceneOperations();
  phase_ = "input";  // 1. input poll
  PollInput();
  phase_ = "fixed";  // 2. FixedUpdate and physics steps with their callbacks
  RunFixedSteps();
  phase_ = "update";  // 3. Start for behaviours created before this frame, then Update
  RunStartsAndUpdates();
  phase_ = "routines";  // 4. routines
  routines_.RunFrame();
  phase_ = "tweens";  // 5. tweens
  if (auto* tweens = GetSystem(FrameSlot::Tweens)) tweens->Tick(deltaTime_, unscaledDeltaTime_);
  phase_ = "late update";  // 6. LateUpdate
  RunLateUpdates();
  phase_ = "render";  // 7. camera renders and presentation
  if (auto* render = GetSystem(FrameSlot::Render)) render->Render();
  phase_ = "destroy";  // 8. deferred destruction
  DestroyMarked();
  phase_ = "idle";
  inFrame_ = false;
  if (quitPending_) Quit();  // asked for during the frame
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
    RunPhase(fixedUpdaters_, fixedUpdaters_.behaviours.size(), &Behaviour::FixedUpdate, Behaviour::kNoFixedUpdate);
    if (auto* physics = GetSystem(FrameSlot::Physics)) physics->FixedStep(step);
    fixedAccumulator_ -= step;
    ++steps;
  }
  if (steps == options_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
  deltaTime_ = frameDelta;
}

void World::RunStartsAndUpdates() {
  // Behaviours added from here on (in Start or Update) wait for the next frame.
  const size_t updating = updaters_.behaviours.size();
  RunStarts();
  RunPhase(updaters_, updating, &Behaviour::Update, Behaviour::kNoUpdate);
}

void World::RunStarts() {
  const size_t n = behaviours_.size();
  auto startIfDue = [this](Behaviour* b) {
    if (b->startQueued_ && !b->started_ && TakesPart(b)) {
      b->started_ = true;
      b->startQueued_ = false;
      ++starts_;
      b->Start();
    }
  };
  if (!startsKnown_) {
    waitingStarts_.clear();
    for (size_t i = 0; i < n; ++i)
      if (behaviours_[i]->startQueued_ && !behaviours_[i]->started_) waitingStarts_.push_back(i);
    startsKnown_ = true;
  }
  for (size_t i : waitingStarts_) {
    startIfDue(behaviours_[i]);
    if (!startsKnown_) {
      // A Start queued another: the rest of the pass looks at every later behaviour, as the
      // list of those waiting no longer tells them all.
      for (size_t j = i + 1; j < n; ++j) startIfDue(behaviours_[j]);
      return;
    }
  }
  std::erase_if(waitingStarts_, [&](size_t i) { return behaviours_[i]->started_ || !behaviours_[i]->startQueued_; });
}

void World::RunLateUpdates() {
  RunPhase(lateUpdaters_, lateUpdaters_.behaviours.size(), &Behaviour::LateUpdate, Behaviour::kNoLateUpdate);
}

void World::RunPhase(PhaseList& list, size_t count, void (Behaviour::*method)(), uint8_t emptyBit) {
  std::vector<Behaviour*>& all = list.behaviours;
  bool emptyFound = false;
  auto call = [&](Behaviour* b) {
    (b->*method)();
    emptyFound |= (b->emptyPhases_ & emptyBit) != 0;
  };
  // Whether who takes part may differ from when `list.taking` was worked out.
  auto moved = [&] {
    return detail::StructureChanges() != list.structureAt || starts_ != list.startsAt || Object::MarkedCount() != 0;
  };
  if (list.known && !moved()) {
    for (size_t i : list.taking) {
      call(all[i]);
      if (moved()) {
        // A call changed who may take part: the rest of the pass asks every later behaviour.
        for (size_t j = i + 1; j < count; ++j)
          if (all[j]->started_ && TakesPart(all[j])) call(all[j]);
        list.known = false;
        break;
      }
    }
  } else {
    list.taking.clear();
    list.structureAt = detail::StructureChanges();
    list.startsAt = starts_;
    const bool keep = Object::MarkedCount() == 0;
    for (size_t i = 0; i < count; ++i) {
      Behaviour* b = all[i];
      if (!b->started_ || !TakesPart(b)) continue;
      list.taking.push_back(i);
      call(b);
    }
    list.known = keep && !moved();
  }
  if (emptyFound) {
    std::erase_if(all, [emptyBit](const Behaviour* b) { return (b->emptyPhases_ & emptyBit) != 0; });
    list.known = false;  // positions moved
  }
}

void World::ForgetLeavingBehaviours() {
  auto gone = [](const Behaviour* b) { return b->leaving_; };
  std::erase_if(behaviours_, gone);
  for (PhaseList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    std::erase_if(list->behaviours, gone);
    list->known = false;  // positions moved
  }
  std::erase_if(pendingAwake_, gone);
  startsKnown_ = false;  // positions moved
}

// ---------------------------------------------------------------- lifecycle

GameObject* World::CreateObject(const std::string& name, Transform* parent, GameObject::TransformKind kind) {
  int sceneId = parent ? parent->gameObject()->sceneId() : targetSceneId();
  std::unique_ptr<GameObject> owned(new GameObject(name, sceneId, kind));
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  detail::CountStructureChange();
  if (!parent) return go;
  if (RefuseAddition(parent->gameObject(), ("a child \"" + name + "\"").c_str())) {
    // Made but doomed: it stays out of the dying hierarchy and goes in the same destruction phase.
    go->Mark();
    marked_.push_back(go->handle());
    return go;
  }
  go->transform()->SetParent(parent, false);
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
  detail::CountStructureChange();
  return activeSceneId_;
}

void World::OnComponentAdded(Component* component) {
  if (RefuseAddition(component->gameObject(), component->ToString().c_str())) {
    // Never awoken and not in the frame's lists; freed with its object, or on its own.
    component->Mark();
    marked_.push_back(component->handle());
    return;
  }
  auto* b = dynamic_cast<Behaviour*>(component);
  if (!b) return;
  behaviours_.push_back(b);
  fixedUpdaters_.behaviours.push_back(b);
  updaters_.behaviours.push_back(b);
  lateUpdaters_.behaviours.push_back(b);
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
  if (!b->started_) {
    b->startQueued_ = true;
    startsKnown_ = false;
  }
  b->OnEnable();
}

void World::DisableIfEnabled(Behaviour* b, bool force) {
  if (!b->enableCalled_ || (!force && b->isActiveAndEnabled())) return;
  b->enableCalled_ = false;
  routines_.StopAllOf(b);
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

}  // namespace engine
