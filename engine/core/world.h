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
// Frame systems (physics, tweens, rendering, audio) plug into their phase slot; the core knows
// only their interface. Exactly one world is current at a time; the statics of Time, Input and
// the scene manager read it.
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
#include "engine/core/scene.h"

namespace engine {

class World;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  virtual void Tick(float /*dt*/, float /*unscaledDt*/) {}
  virtual void Render() {}
  // Called when an object is about to be freed (its handle is still valid).
  virtual void OnObjectDestroyed(Object& /*object*/) {}
  // Called once when the world that holds this system is being destroyed, after its objects are
  // gone and after the system has been taken out of its slot; the system may delete itself here.
  virtual void OnWorldDestroyed(World& /*world*/) {}
};

enum class FrameSlot { Physics, Tweens, Render, Audio, Count };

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
  // Application quit: OnApplicationQuit on every behaviour, then everything is destroyed.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // --- frame systems and input
  void SetSystem(FrameSlot slot, FrameSystem* system);
  FrameSystem* GetSystem(FrameSlot slot) const { return systems_[static_cast<int>(slot)]; }
  void SetInputSource(std::shared_ptr<InputSource> source) { input_ = std::move(source); }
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

  // --- routines
  RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Behaviour* owner);
  size_t RoutineCount() const { return routines_.size(); }
  // The owner of the routine being resumed right now (null outside routines).
  Behaviour* RunningRoutineOwner() const { return runningOwners_.empty() ? nullptr : runningOwners_.back(); }

  // --- registration of scene builders (kept across worlds by the scene manager)
  struct SceneEntry {
    SceneManager::Builder builder;
    int buildIndex;
  };

 private:
  struct RoutineEntry {
    Handle owner;
    Behaviour* ownerPtr = nullptr;
    Routine::Handle coroutine;
    bool running = false;
    bool stopped = false;
  };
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
  void RunRoutines();
  void RunLateUpdates();
  void DestroyMarked();
  void DestroyNow(Object* object);
  void DestroyGameObject(GameObject* object);
  void FreeComponent(Component* component);
  void Awaken(Behaviour* b);
  void EnableIfActive(Behaviour* b);
  void DisableIfEnabled(Behaviour* b, bool force = false);
  void ApplyActivity(GameObject* object, bool nowActive);
  void ResumeRoutine(uint64_t id);
  bool RoutineReady(const RoutineEntry& e) const;
  void DestroyScene(int sceneId);
  void CollectHierarchy(GameObject* object, bool includeInactive, std::vector<GameObject*>& out) const;
  std::vector<Behaviour*> BehavioursSnapshot() const;

  WorldOptions options_;
  FrameSystem* systems_[static_cast<int>(FrameSlot::Count)] = {};
  std::shared_ptr<InputSource> input_;
  InputFrame inputFrame_;

  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
  int64_t frameCount_ = 0;
  const char* phase_ = "idle";
  bool quitRequested_ = false;
  bool quitting_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<Behaviour*> behaviours_;                // creation order; freed at destruction
  std::vector<Handle> marked_;
  std::vector<Behaviour*> pendingAwake_;
  int buildDepth_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;
  int nextSceneId_ = 1;
  int persistentSceneId_ = 0;
  int activeSceneId_ = 0;
  int buildingSceneId_ = 0;
  std::vector<PendingScene> pendingScenes_;

  std::map<uint64_t, RoutineEntry> routines_;  // start order
  uint64_t nextRoutineId_ = 1;
  std::vector<Behaviour*> runningOwners_;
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

// Every component of type T in the loaded scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (GameObject* go : World::Current().AllObjects(includeInactive)) {
    for (auto& c : go->components()) {
      if (auto* t = dynamic_cast<T*>(c.get())) {
        if (!includeInactive) {
          if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
        }
        out.push_back(t);
      }
    }
  }
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
