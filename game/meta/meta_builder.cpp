/*
 * Turns the stored purchase count into an offer and a purchase into a saved model. GetSetUp picks
 * the kind and its place, and Show, Clear and Build then work on that selection, so it has to run
 * first. Show swaps previews while the built model is hidden, and Clear brings that model back.
 * Build spawns the purchase, advances the count, saves the model and returns to the main window
 * after a pause.
 */
#include "game/meta/meta_builder.h"

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/framework/log_messager.h"
#include "game/meta/camera_rotation_around.h"
#include "game/meta/window_manager.h"

using QUELM::Logger::LogMessager;

engine::Ref<MetaBuilder> MetaBuilder::_metaBuilder;
const bool MetaBuilder::resetRegistered = engine::StaticRegistry::Register("MetaBuilder", [] { _metaBuilder.reset(); });

namespace {

// Mathematical modulo: a damaged negative count still picks an entry.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

void MetaBuilder::Awake() {
  (void)resetRegistered;
  _metaBuilder = this;
  RebuildSaved();
}

UpgradePlace* MetaBuilder::PlaceOf(UpgradeType type) const {
  for (const BuildPlaces& place : _buildPlaces)
    if (place.upgradeType == type) return place.upgradePlace.get();
  return nullptr;
}

std::vector<engine::TemplateRef> MetaBuilder::BuiltTemplates() {
  std::vector<engine::TemplateRef> built;
  for (const auto& pair : PlayerStatistics::GetUpgrades())
    if (pair.Instance) built.push_back(pair.Instance);
  if (engine::TemplateRef final{engine::Prefs::GetString(finalUpgradeKey)}; final) built.push_back(final);
  return built;
}

void MetaBuilder::RebuildSaved() {
  std::vector<PlayerStatistics::UpgradePairs> saved;
  for (const auto& pair : PlayerStatistics::GetUpgrades()) saved.push_back(pair);
  // The final model is appended so that one loop rebuilds it like the rest; when none is saved,
  // the empty-template check skips it.
  saved.emplace_back(engine::TemplateRef{engine::Prefs::GetString(finalUpgradeKey)}, UpgradeType::final);
  for (const auto& pair : saved) {
    if (!pair.Instance) continue;
    UpgradePlace* place = PlaceOf(pair.UpgradeType);
    if (!place) continue;
    if (UpgradeInstance::SpawnInstance(pair.Instance, place->GetUpgradeRoot(false)))
      engine::Log::Info("MetaBuilder rebuilt " + pair.Instance.name + " (" +
                        std::string(UpgradeTypeName(pair.UpgradeType)) + ")");
  }
}

const UpgradeData::UpgradePair* MetaBuilder::GetSetUp() {
  const auto& pairs = _upgradeData.upgradePairs;
  if (pairs.empty()) {
    LogMessager::Push("MetaBuilder: no upgrades are configured", LogMessager::MessageType::Error);
    return nullptr;
  }
  // With six pairs, a count of 7 picks index 1 and a count of -1 picks index 5. Wrap divides by
  // the size, so the empty list has to be turned away above.
  const UpgradeData::UpgradePair& pair =
      pairs[Wrap(engine::Prefs::GetInt(upgradeKey, 0), static_cast<int>(pairs.size()))];
  _curType = pair.upgradeType;
  for (const BuildPlaces& place : _buildPlaces) {
    if (place.upgradeType != _curType) continue;
    _curBuildPlace = place;
    break;
  }
  if (UpgradePlace* place = _curBuildPlace.upgradePlace.get())
    if (CameraRotationAround* rig = CameraRotationAround::cameraRotationAround.get()) rig->GoTo(place->GetCameraRoot());
  return &pair;
}

void MetaBuilder::Show(const engine::TemplateRef& upgrade) {
  UpgradePlace* place = _curBuildPlace.upgradePlace.get();
  if (!place || !place->GetPlace()) return;
  // Only the first preview looks for the built model. The search comes before the spawn, or it
  // could find the preview itself and hide that. Models already marked for destruction are passed
  // over, since they can't be brought back by Clear.
  if (!_showModel && !_placedModel) {
    for (UpgradeInstance* model : place->GetPlace()->gameObject()->GetComponentsInChildren<UpgradeInstance>()) {
      if (model->gameObject()->markedForDestruction()) continue;
      _placedModel = model;
      model->gameObject()->SetActive(false);
      break;
    }
  }
  if (UpgradeInstance* shown = _showModel.get()) shown->DestroyInsance();
  _showModel = UpgradeInstance::SpawnNewInstance(upgrade, place->GetPlace());
}

// Removes the preview and shows the hidden model again; with no preview open it changes nothing.
void MetaBuilder::Clear() {
  if (UpgradeInstance* shown = _showModel.get()) shown->DestroyInsance();
  if (UpgradeInstance* placed = _placedModel.get()) placed->gameObject()->SetActive(true);
  _showModel.reset();
  _placedModel.reset();
}

void MetaBuilder::Build(const engine::TemplateRef& upgrade) {
  UpgradePlace* place = _curBuildPlace.upgradePlace.get();
  if (!place) {
    LogMessager::Push("MetaBuilder: no build place for the kind on offer", LogMessager::MessageType::Error);
    return;
  }
  UpgradeInstance::SpawnNewInstance(upgrade, place->GetUpgradeRoot(true));
  engine::Log::Info("MetaBuilder built " + upgrade.name + " (" + std::string(UpgradeTypeName(_curType)) + ")");
  // Both references are dropped so that a later Clear neither destroys a preview nor shows the
  // replaced model again.
  _showModel.reset();
  _placedModel.reset();
  // Moves the next GetSetUp on by one entry: with six pairs, buying at count 5 stores 6, which
  // wraps to index 0.
  engine::Prefs::SetInt(upgradeKey, engine::Prefs::GetInt(upgradeKey, 0) + 1);
  PlayerStatistics::UpdateUpgrade({upgrade, _curType});
  if (_curType == UpgradeType::final) engine::Prefs::SetString(finalUpgradeKey, upgrade.name);
  StartCoroutine(BackToMainWindow());
}

engine::Routine MetaBuilder::BackToMainWindow() {
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Hide(Windows::Upgrade);
  co_await engine::WaitForSeconds{_waitTimeBeforeMainMenu};
  // The manager is looked up again because the reference from before the wait may no longer be
  // valid.
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Main, true);
}
