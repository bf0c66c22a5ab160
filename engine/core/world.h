#pragma once
// The world runs frames. One function, RunFrame, names every phase in order:
//   0. scene loads and unloads requested in earlier frames complete
//   1. input poll
//   2. fixed steps: FixedUpdate, then the physics step with its trigger and collision callbacks
//   3. Start of behaviours created before this frame, then Update
//   4. routines
//   5. tweens
//   6. LateUpdate
//   7. rendering: camera renders and presentation
//   8. deferred destruction
// Frame systems (physics, tweens, rendering) plug into their phase slot; the core knows only their
// interface. Exactly one world is current at a time; the statics of Time, Input and the scene
// manager read it.
//
// Destruction contract: what a callback may do while its object goes.
// - Destroy(object) marks the object; nothing is freed before the destruction phase at the end of
//   the frame (or at once outside a frame, when the world quits or goes).
// - An object is dying while it or one of its ancestors is marked; markedForDestruction() says so.
//   Who is freed is decided at the moment of freeing: the marked object and what is under it then.
//   A child moved out from under a marked parent before that moment lives on (and can be destroyed
//   on its own later); an object moved under a marked parent goes with it.
// - Freeing a hierarchy runs, in hierarchy order: OnDisable for every enabled behaviour still in
//   it, then, object by object from the top, OnDestroy for every awoken behaviour of an object
//   still in it. Inside these callbacks:
//     * a child not yet at its own OnDestroy may be moved out (the pool pattern): it is rescued,
//       and enabled again if it is active where it now is;
//     * an object whose OnDestroy has begun cannot be moved anywhere (refused, logged);
//     * nothing may be moved into the hierarchy being freed (refused, logged);
//     * AddComponent on a dying object, or creating a child under one (at any time, not only in
//       these callbacks), is refused with an error line: what was made is never awoken and goes
//       with the dying object; the pointer returned is valid until then, a Ref to it reads null;
//     * destroying other objects is fine: they go in the same destruction phase;
//     * Quit() is deferred to the end of the frame (see Quit).
// - A component destroyed on its own gets OnDisable and OnDestroy; its object lives on.
// - Routines of a dying behaviour are stopped before its OnDestroy and never resumed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

class World;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  virtual void Tick(float /*dt*/, float /*unscaledDt*/) {}
  virtual void Render() {}
};

enum class FrameSlot { Physics, Tweens, Render, Count };

struct WorldOptions {
  // Seconds per frame when > 0 (headless and tests); otherwise RunFrame's argument is used.
  float fixedFrameTime = 1.0f / 60.0f;
  float fixedDeltaTime = 0.02f;  // physics step
  int maxFixedStepsPerFrame = 8;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // One frame; realDeltaSeconds is used only when the world has no fixed frame time.
  void RunFrame(float realDeltaSeconds = 0.0f);
  // Application quit: OnApplicationQuit on every behaviour, then everything is destroyed. Called
  // while a frame, a build or a destruction is running, it waits for the end of that frame (or for
  // the next frame's end when no frame is running) instead of freeing objects under the running loop.
  void Quit();
  bool quitting() const { return quitting_; }
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // --- frame systems and input
  // The world owns one system per slot: installing one destroys what the slot held before, and
  // the world destroys its systems when it goes, after its objects (whose components may still
  // talk to them while they are freed).
  FrameSystem& InstallSystem(FrameSlot slot, std::unique_ptr<FrameSystem> system);
  FrameSystem* GetSystem(FrameSlot slot) const { return systems_[static_cast<int>(slot)].get(); }
  void SetInputSource(std::shared_ptr<InputSource> source) { input_ = std::move(source); }
  const std::shared_ptr<InputSource>& inputSource() const { return input_; }
  const InputFrame& input() const { return inputFrame_; }

  // --- time
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void timeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int64_t frameCount() const { return frameCount_; }
  const WorldOptions& options() const { return options_; }
  // Which phase is running, for diagnostics and tests.
  const char* phase() const { return phase_; }

  // --- objects (used by GameObject, Behaviour, the scene manager)
  GameObject* CreateObject(const std::string& name, Transform* parent, GameObject::TransformKind kind);
  void OnComponentAdded(Component* component);
  void OnActiveChanged(GameObject* object, bool wasActiveInHierarchy);
  void OnEnabledChanged(Behaviour* behaviour, bool wasActiveAndEnabled);
  void MarkForDestruction(Object* object);
  // Build scopes defer Awake/OnEnable until the outermost scope closes.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }
  // Scene new objects go to (the one being built, else the active one).
  int targetSceneId() const;

  // --- scenes
  Scene* FindScene(int id);
  Scene* FindSceneByName(const std::string& name);
  std::vector<Scene*> LoadedScenes(bool includePersistent = true);
  Scene* activeScene();
  void SetActiveScene(Scene* scene);
  std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name);
  std::shared_ptr<AsyncOperation> QueueUnload(Scene* scene);
  Scene* LoadNow(const std::string& name, bool replaceAll);
  void MoveToPersistentScene(GameObject* object);
  std::vector<GameObject*> RootsOf(int sceneId) const;
  // Every object of the loaded scenes in hierarchy order (roots in creation order).
  std::vector<GameObject*> AllObjects(bool includeInactive) const;
  // The same list without a copy; valid until the world's structure next changes.
  const std::vector<GameObject*>& KeptAllObjects(bool includeInactive) const;

  // --- routines
  RoutineScheduler& routines() { return routines_; }
  size_t RoutineCount() const { return routines_.Count(); }
  // Refuses (with an error line) additions under a dying object; see the destruction contract.
  bool RefuseAddition(GameObject* object, const char* what);
  // True when `object` may not move to `newParent` now (logged); see the destruction contract.
  bool RefuseReparent(GameObject* object, GameObject* newParent);

  // --- registration of scene builders (kept across worlds by the scene manager)
  struct SceneEntry {
    SceneManager::Builder builder;
    int buildIndex;
  };

 private:
  struct PendingScene {
    enum Kind { Load, Unload } kind;
    std::string name;
    int sceneId = 0;
    std::shared_ptr<AsyncOperation> op;
  };

  void CompleteSceneOperations();
  void PollInput();
  void RunFixedSteps();
  void RunStartsAndUpdates();
  void RunLateUpdates();
  // One per-frame phase over its list, in creation order; drops those whose method is empty.
  struct PhaseList;
  void RunPhase(PhaseList& list, size_t count, void (Behaviour::*method)(), uint8_t emptyBit);
  void RunStarts();
  // Takes the behaviours marked leaving_ out of every list (they are being freed).
  void ForgetLeavingBehaviours();
  void DestroyMarked();
  void FreeGameObject(GameObject* root);
  void FreeComponent(Component* component);
  void ReleaseObjects(const std::vector<GameObject*>& gone);
  bool InFreeingHierarchy(const GameObject* object) const;
  void Awaken(Behaviour* b);
  void EnableIfActive(Behaviour* b);
  void DisableIfEnabled(Behaviour* b, bool force = false);
  void ApplyActivity(GameObject* object, bool nowActive);
  void DestroyScene(int sceneId);
  void CollectHierarchy(GameObject* object, bool includeInactive, std::vector<GameObject*>& out) const;
  std::vector<Behaviour*> BehavioursSnapshot() const;

  WorldOptions options_;
  std::unique_ptr<FrameSystem> systems_[static_cast<int>(FrameSlot::Count)];
  std::shared_ptr<InputSource> input_;
  InputFrame inputFrame_;

  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
  int64_t frameCount_ = 0;
  const char* phase_ = "idle";
  bool quitRequested_ = false;
  bool quitting_ = false;
  bool quitPending_ = false;  // Quit() was called while the world was busy
  bool inFrame_ = false;
  int destroyingDepth_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Behaviour*> behaviours_;                // creation order; freed at destruction
  // The behaviours each per-frame phase still calls (creation order): all of behaviours_ but those
  // whose method for the phase turned out to be the empty default.
  // Which of them took part (started, enabled, active, not dying) when the phase last ran, kept
  // while nothing that decides it changed: the world's structure, the starts, dying objects.
  struct PhaseList {
    std::vector<Behaviour*> behaviours;
    std::vector<size_t> taking;  // positions in behaviours
    bool known = false;
    uint64_t structureAt = 0, startsAt = 0;
  };
  PhaseList fixedUpdaters_, updaters_, lateUpdaters_;
  uint64_t starts_ = 0;  // how many behaviours have started
  // Positions in behaviours_ of those waiting for Start, while startsKnown_; worked out again
  // after a Start is queued or a behaviour goes.
  std::vector<size_t> waitingStarts_;
  bool startsKnown_ = false;
  std::vector<Handle> marked_;
  std::vector<Behaviour*> pendingAwake_;
  int buildDepth_ = 0;
  // AllObjects as last worked out (without and with inactive objects), while the world's
  // structure is unchanged: searches ask for it many times a frame.
  struct KnownObjects {
    uint64_t at = 0;
    std::vector<GameObject*> objects;
  };
  mutable KnownObjects knownObjects_[2];

  std::vector<std::unique_ptr<Scene>> scenes_;
  int nextSceneId_ = 1;
  int persistentSceneId_ = 0;
  int activeSceneId_ = 0;
  int buildingSceneId_ = 0;
  std::vector<PendingScene> pendingScenes_;

  RoutineScheduler routines_{*this};
  World* previous_ = nullptr;
};

// RAII build scope: lifecycle calls of objects created inside run when it closes.
class BuildScope {
 public:
  BuildScope() { World::Current().BeginBuild(); }
  ~BuildScope() { World::Current().EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

namespace detail {
// A search's last answer, good while its world and the structure count are the ones it was
// found at. Needs no static reset: a new world changes the count.
template <class T>
struct KnownSearch {
  const World* world = nullptr;
  uint64_t at = 0;
  std::vector<T*> found;
};
}  // namespace detail

namespace detail {
// Whether a search for T counts `c`: without inactive objects, only enabled behaviours count.
template <class T>
bool SearchFinds(const Component& c, bool includeInactive) {
  return IsA<T>(c) && (includeInactive || !IsA<Behaviour>(c) || static_cast<const Behaviour&>(c).enabled());
}

// FindObjectsOfType's kept answer itself, without a copy: valid until the world's structure next
// changes (so not across anything that may create, free, enable or move objects).
template <class T>
const std::vector<T*>& KeptObjectsOfType(bool includeInactive) {
  static KnownSearch<T> known[2];
  KnownSearch<T>& last = known[includeInactive ? 1 : 0];
  const World& world = World::Current();
  if (last.world == &world && last.at == StructureChanges()) return last.found;
  last.found.clear();
  for (GameObject* go : world.KeptAllObjects(includeInactive)) {
    for (auto& c : go->components())
      if (SearchFinds<T>(*c, includeInactive)) last.found.push_back(dynamic_cast<T*>(c.get()));
  }
  last.world = &world;
  last.at = StructureChanges();
  return last.found;
}
}  // namespace detail

// Every component of type T in the loaded scenes, in hierarchy order. Kept between changes of the
// world's structure (detail::StructureChanges): interface code asks for the same types every frame.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return detail::KeptObjectsOfType<T>(includeInactive);
}
// The first of FindObjectsOfType, found without looking further (and kept likewise).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  static detail::KnownSearch<T> known[2];
  detail::KnownSearch<T>& last = known[includeInactive ? 1 : 0];
  const World& world = World::Current();
  if (last.world == &world && last.at == detail::StructureChanges())
    return last.found.empty() ? nullptr : last.found[0];
  last.found.clear();
  for (GameObject* go : world.KeptAllObjects(includeInactive)) {
    for (auto& c : go->components()) {
      if (!detail::SearchFinds<T>(*c, includeInactive)) continue;
      last.found.push_back(dynamic_cast<T*>(c.get()));
      break;
    }
    if (!last.found.empty()) break;
  }
  last.world = &world;
  last.at = detail::StructureChanges();
  return last.found.empty() ? nullptr : last.found[0];
}

}  // namespace engine
