/*
 * Runs an opening as two independent timed routines: one swaps the closed chest for its prize and
 * hands the prize over, the other plays the burst. The prize is read only after the opening wait,
 * and a reset drops it, so each use needs a new SetPrize.
 */
#include "game/rewards/chest.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/rewards/chest_animator.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/prize.h"
#include "game/rewards/reward_haptics.h"
#include "game/rewards/reward_motion.h"

void Chest::Awake() { ChestManager::resetChests.Add(this, &Chest::ResetChest); }

void Chest::OnDestroy() { ChestManager::resetChests.Remove(this, &Chest::ResetChest); }

void Chest::SetPrize(std::shared_ptr<IPrize> prize) {
  _prize = std::move(prize);
  if (_prize) _prize->SetUp(_prizeImageHolder, _valueHolder);
}

void Chest::Open() {
  opened = true;
  reward_haptics::Vibrate(reward_haptics::kSuccess);
  StartCoroutine(Opening());
  StartCoroutine(Burst());
}

engine::Routine Chest::Opening() {
  if (_animator) _animator->SetTrigger(_openTrigger);
  co_await engine::WaitForSeconds{_openAnimDuration};
  if (_chestObject) _chestObject->SetActive(false);
  if (_prizeHolder) _prizeHolder->SetActive(true);
  if (!_prize) {
    engine::Log::Error(ToString() + ": opened without a prize");
    co_return;
  }
  // Set before PickUp, so code reached from that call already sees delivered() as true.
  _delivered = true;
  engine::Log::Info(gameObject()->name() + " gives " + _prize->ResourcePath());
  _prize->PickUp(transform()->position());
}

engine::Routine Chest::Burst() {
  // With the default times the burst comes at 0.45 seconds, 0.15 before the closed chest is
  // hidden.
  co_await engine::WaitForSeconds{_delay};
  for (auto& vfx : VFXs)
    if (vfx) vfx->Play();
}

void Chest::ResetChest() {
  opened = false;
  _delivered = false;
  if (_chestObject) _chestObject->SetActive(true);
  if (_animator) _animator->SetTrigger(_resetTrigger);
  if (_prizeHolder) _prizeHolder->SetActive(false);
  if (_valueHolder) _valueHolder->text.clear();
  _prize.reset();
}
