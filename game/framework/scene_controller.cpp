/*
 * Switches between gameplay and the meta scene, with one lasting controller held in sceneManager.
 * LoadMeta and LoadGameplay request the asynchronous scene change, then switch cameras, raise
 * Blocker, set the flags and show the transition without waiting for it to finish. The rig is
 * hidden again when SceneLoaded is raised. LoadMeta clears canLoadMeta, so it does nothing more
 * until other code sets the flag.
 */
#include "game/framework/scene_controller.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/scene.h"
#include "game/config/player_statistics.h"
#include "game/framework/cameras_managment.h"
#include "game/services/progress_analytics.h"

engine::Event<> SceneController::MetaUnloaded;
engine::Event<> SceneController::SceneLoaded;
engine::Event<bool> SceneController::Blocker;
engine::Ref<SceneController> SceneController::sceneManager;
bool SceneController::canLoadMeta = true;
bool SceneController::metaOpen = false;
const bool SceneController::resetRegistered = engine::StaticRegistry::Register("SceneController", [] {
  MetaUnloaded.Clear();
  SceneLoaded.Clear();
  Blocker.Clear();
  sceneManager.reset();
  canLoadMeta = true;
  metaOpen = false;
});

namespace {
void TurnGameplayCameras(bool on) {
  if (CamerasManagment* cameras = CamerasManagment::Instance()) cameras->TurnCameras(on);
}
}  // namespace

void SceneController::Start() {
  if (!sceneManager) {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    sceneManager = this;
    SceneLoaded.Add(this, &SceneController::OnSceneLoaded);
    // Lets OnDestroy tell the lasting controller from a duplicate, which never subscribed and has
    // nothing to remove.
    subscribed = true;
    // A meta scene left over from an earlier start goes at once.
    if (!metaOpen && engine::SceneManager::sceneCount() > 1) engine::SceneManager::UnloadSceneAsync(kMetaBuildIndex);
  } else {
    // A later controller only passes on the news: the lasting one's OnSceneLoaded answers by
    // hiding the transition rig.
    SceneLoaded();
    engine::Destroy(gameObject());
  }
  for (const auto& poof : _poof) {
    if (poof) poof->Stop();
  }
  SetCameraHolderActive(false);
}

void SceneController::OnDestroy() {
  if (subscribed) SceneLoaded.Remove(this, &SceneController::OnSceneLoaded);
  subscribed = false;
}

void SceneController::OnSceneLoaded() {
  engine::Log::Info("Loaded");
  SetCameraHolderActive(false);
}

void SceneController::LoadMeta() {
  if (!canLoadMeta || PlayerStatistics::Level() == 0) return;
  engine::SceneManager::LoadSceneAsync(kMetaSceneName);
  TurnGameplayCameras(false);
  // Subscribers run before the two flags below change, so they still read the old values.
  Blocker(false);
  canLoadMeta = false;
  metaOpen = true;
  ShowTransition();
  startMeta = engine::Clock::UtcNow();
}

void SceneController::LoadGameplay() {
  engine::SceneManager::UnloadSceneAsync(kMetaSceneName);
  TurnGameplayCameras(true);
  Blocker(true);
  metaOpen = false;
  ShowTransition();
  // Raised last, so subscribers find metaOpen false and the cameras back on, though the unload may
  // still be running.
  MetaUnloaded();
}

double SceneController::GetTimeOnMenu() const {
  // Unset until LoadMeta first gets past its checks. LoadGameplay leaves the stamp alone, so a
  // menu opened 90 seconds ago gives 90 even if it has since been closed.
  if (!startMeta) return 0.0;
  return std::chrono::duration<double>(engine::Clock::UtcNow() - *startMeta).count();
}

void SceneController::OnApplicationQuit() {
  if (sceneManager && sceneManager.get() != this) return;  // a duplicate about to remove itself
  ProgressAnalytics::SendMenuQuitEvent(PlayerStatistics::Level(), GetTimeOnMenu());
}

void SceneController::ShowTransition() {
  SetCameraHolderActive(true);
  for (const auto& poof : _poof) {
    if (poof) poof->Play();
  }
}

void SceneController::SetCameraHolderActive(bool active) {
  if (_cameraHolder) _cameraHolder->SetActive(active);
}
