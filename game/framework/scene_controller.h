#pragma once
// SceneController: switches between the gameplay scene and the barbershop scene "Meta", which is
// loaded on top (additively) before a level and unloaded when the player goes back to play. The
// first controller to start persists across scene loads as sceneManager; any later one raises
// SceneLoaded and removes itself. A switch turns the gameplay cameras off or on, raises Blocker
// and shows the transition rig with its puffs until the meta scene reports SceneLoaded.
//
// Lifetime: the statics (events, sceneManager, the two flags) are reset between tests. The
// persistent controller subscribes OnSceneLoaded to SceneLoaded and removes it when destroyed.
// The events do not own their subscribers (see engine/core/event.h). Raising an event with no
// subscriber is always safe.
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"

class SceneController : public engine::Behaviour {
 public:
  // Warning: scene names and build index are coupled to the scene registration (game/scenes).
  static inline const std::string kMetaSceneName = "Meta";
  static constexpr int kMetaBuildIndex = 1;

  // --- shared state
  // The meta scene has been asked to unload.
  static engine::Event<> MetaUnloaded;
  // The meta scene started or went away.
  static engine::Event<> SceneLoaded;
  // false: the meta scene opens; true: gameplay comes back.
  static engine::Event<bool> Blocker;
  // The persistent instance.
  static engine::Ref<SceneController> sceneManager;
  // The meta scene may open at the next level start (true at start; a level's end sets it).
  static bool canLoadMeta;
  // The meta scene is open; changes as soon as a switch starts, not when it completes.
  static bool metaOpen;

  // --- scene switching
  // Opens the meta scene, unless canLoadMeta is false or the level number is 0.
  void LoadMeta();
  // Closes the meta scene and brings the gameplay cameras back.
  void LoadGameplay();
  static void InvokeSceneLoaded() { SceneLoaded(); }
  // Seconds since the meta scene was last opened; 0 when it has not been opened in this run.
  double GetTimeOnMenu() const;

  // --- scene content
  std::vector<engine::Ref<engine::ParticleSystem>> _poof;  // transition puffs
  engine::Ref<engine::GameObject> _cameraHolder;           // transition camera rig

  // --- lifecycle
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;  // reports the time on the menu

 private:
  void OnSceneLoaded();
  void ShowTransition();
  void SetCameraHolderActive(bool active);

  std::optional<engine::Clock::TimePoint> startMeta;  // when the meta scene was last opened
  bool subscribed = false;

  static const bool resetRegistered;
};
