/*
 * Forwards balance changes to the game manager as requests for the flying-coins effect. Start
 * finds the manager and subscribes; the handler ignores the amount and does nothing when there is
 * no manager.
 */
#include "game/ui/coin_fly_trigger.h"

#include "engine/core/world.h"
#include "game/config/player_statistics.h"
#include "game/effects/vfx_types.h"
#include "game/framework/game_manager.h"

namespace {
constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};
}

void CoinFlyTrigger::Start() {
  gameManager = engine::FindObjectOfType<GameManager>();
  PlayerStatistics::MoneyUpdated.Add(this, &CoinFlyTrigger::MoneyUpdated);
  subscribed = true;
}

void CoinFlyTrigger::OnDestroy() {
  if (subscribed) PlayerStatistics::MoneyUpdated.Remove(this, &CoinFlyTrigger::MoneyUpdated);
  subscribed = false;
}

void CoinFlyTrigger::MoneyUpdated(int /*n*/, glm::vec3 pos) {
  // The negated offset lowers z: a payment at z 3 shows its coins at z -7.
  if (GameManager* manager = gameManager.get())
    manager->setVFX(pos + kWorldForward * -kTowardsTheCamera, VFXtypes::VFXTypes::flyingCoins);
}
