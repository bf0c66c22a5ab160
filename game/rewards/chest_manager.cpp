/*
 * Turns presses into opened chests: Update finds the chest under the finger, and Touch assigns its
 * prize and either spends a key at once or leaves the opening to a waiting routine. OnEnable has
 * to run first, because it loads the settings and picks the round's prize that AssignPrize reads.
 * The assignment count and the top-prize flag last for one visit and together decide the odds.
 */
#include "game/rewards/chest_manager.h"

#include <algorithm>

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_prizes_settings.h"
#include "game/rewards/reward_settings.h"
#include "game/scenes/layers.h"
#include "game/ui/result_ui.h"

engine::Event<> ChestManager::resetChests;
const bool ChestManager::resetRegistered =
    engine::StaticRegistry::Register("game.ChestManager", [] { ChestManager::resetChests.Clear(); });

void ChestManager::OnEnable() {
  (void)resetRegistered;
  if (!_chestPrizeSettings) _chestPrizeSettings = reward_settings::ChestPrizes();
  _openedChestCount = 0;
  _topPrizeOpened = false;
  resetChests();
  // Reading the current top prize does not advance it, so a visit that never gives it out leaves
  // the same one for the next visit. When _defaultPrize takes its place, giving that still calls
  // UpTopPrize, so an owned item does not hold up the progression.
  _topPrizeForRound = _chestPrizeSettings->GetCurTopPrize();
  if (_topPrizeForRound && _topPrizeForRound->HasItem() &&
      PlayerStatistics::CheckUnlocked(_topPrizeForRound->GetName()))
    _topPrizeForRound = _defaultPrize;
  if (_topPrize) _topPrize->sprite = _topPrizeForRound ? _topPrizeForRound->Sprite() : nullptr;
}

void ChestManager::OnDisable() {
  // Disabling stops the wait itself (the object's routines stop); it is only forgotten here.
  _routine = {};
}

void ChestManager::Update() {
  if (!engine::Input::GetMouseButtonDown(0) || !_renderCamera || !PressCounts()) return;
  const engine::Ray ray = _renderCamera->ScreenPointToRay(engine::Input::mousePosition());
  for (const auto& hit : engine::Physics::RaycastAll(ray, kRayLength, layers::kChestsMask)) {
    engine::Transform* at = hit.transform();
    Chest* chest = at ? at->gameObject()->GetComponent<Chest>() : nullptr;
    if (chest && !chest->opened) Touch(*chest);
  }
}

bool ChestManager::PressCounts() const {
  if (!_touchArea) return true;
  const auto under = engine::EventSystem::RaycastAll(engine::Input::mousePosition());
  return !under.empty() && under.front() == _touchArea.get();
}

void ChestManager::Touch(Chest& chest) {
  if (chest.opened) return;
  // The prize moving on and the key spent reach the disk together.
  PlayerStatistics::OneStep step;
  AssignPrize(chest);
  if (PlayerStatistics::Keys() > 0) {
    chest.Open();
    PlayerStatistics::RemoveKey();
    return;
  }
  if (_resultUI) _resultUI->AddKeys();
  // The weak reference lets the routine notice a chest destroyed during the wait. While the handle
  // is set, no second wait is started.
  if (!_routine) _routine = StartCoroutine(OpenWhenKeysArrive(engine::Ref<Chest>(&chest)));
}

void ChestManager::AssignPrize(Chest& chest) {
  const int n = _openedChestCount;
  bool top = false;
  if (!_topPrizeOpened && _topPrizeForRound && n >= kRegularOnlyBelow) {
    // From 1 to 8 - n inclusive; from the eighth assignment on the range is a single number.
    const int last = std::max(1, kTopPrizeBy - n);
    // The upper bound is exclusive, hence last + 1. At n = 5, last is 3: three of the nine
    // possible pairs are equal, a chance of 1/3. At n = 8 the difference is 0, and the max above
    // keeps the range at the single number 1.
    top = engine::Random::Range(1, last + 1) == engine::Random::Range(1, last + 1);
  }
  if (top) {
    chest.SetPrize(_topPrizeForRound);
    _chestPrizeSettings->UpTopPrize();
    _topPrizeOpened = true;
  } else {
    chest.SetPrize(_chestPrizeSettings->GetRandomRegularPrize());
  }
  ++_openedChestCount;
}

engine::Routine ChestManager::OpenWhenKeysArrive(engine::Ref<Chest> chest) {
  // The handle is cleared as soon as keys arrive, before the chest is checked, so a later touch
  // can start a new wait even if this one opens nothing.
  co_await engine::WaitUntil{[] { return PlayerStatistics::Keys() > 0; }};
  _routine = {};
  // A chest the player opened meanwhile (touched again once the keys came) is not opened twice.
  if (!chest || chest->opened) co_return;
  PlayerStatistics::OneStep step;
  chest->Open();
  PlayerStatistics::RemoveKey();
}
