/*
 * Works out what a level pays from the stake and the stars, and passes each change of the balance
 * to PlayerStatistics, which stores and announces it. AddMoney and AddAdMoney differ only in the
 * first-level rule. Purchases are checked here first, because RemoveMoney does not refuse a price
 * above the balance.
 */
#include "game/config/money_logic.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "game/config/player_statistics.h"

int MoneyLogic::Share(int collectedMoney, int collectedStars) {
  const int maxStars = static_cast<int>(multipliers.size()) - 1;
  if (collectedStars < 0 || collectedStars > maxStars) {
    engine::Log::Warning("MoneyLogic: " + std::to_string(collectedStars) + " stars is outside 0.." +
                         std::to_string(maxStars) + "; clamped");
    collectedStars = std::clamp(collectedStars, 0, maxStars);
  }
  // The double keeps stakes exact that a float would round. A stake of 101 at 2 stars gives 75.75
  // and pays 75.
  return static_cast<int>(std::trunc(static_cast<double>(multipliers[collectedStars]) * collectedMoney));
}

int MoneyLogic::findRaisedSumm(int collectedMoney, int collectedStars) {
  // The level is read at the time of the call, so raising it before the payment would lose the
  // fixed first pay-out.
  return PlayerStatistics::Level() == 0 ? FirstLevelPayout : Share(collectedMoney, collectedStars);
}

int MoneyLogic::AddMoney(int collectedMoney, int collectedStars, glm::vec3 Pos) {
  const int payout = findRaisedSumm(collectedMoney, collectedStars);
  PlayerStatistics::AddMoney(payout, Pos);
  return payout;
}

int MoneyLogic::AddAdMoney(int collectedMoney, int collectedStars, glm::vec3 Pos) {
  const int payout = Share(collectedMoney, collectedStars);
  PlayerStatistics::AddMoney(payout, Pos);
  return payout;
}

void MoneyLogic::AddForwardMoney(int collectedMoney, glm::vec3 Pos) { PlayerStatistics::AddMoney(collectedMoney, Pos); }

bool MoneyLogic::SubstractMoney(int n) {
  if (n < 0) {
    engine::Log::Error("MoneyLogic: a price of " + std::to_string(n) + " cannot be charged");
    return false;
  }
  // A price equal to the balance is accepted and leaves 0.
  if (PlayerStatistics::Money() < n) return false;
  PlayerStatistics::RemoveMoney(n);
  return true;
}
