/*
 * Turns a score into stars and keeps the static level state, with a registered reset for it.
 */
#include "game/level/level_result.h"

#include "engine/base/static_registry.h"
#include "game/mechanics/evaluate.h"

int LevelResultData::MoneyAtStake = 0;
bool LevelResultData::isBonusLvl = false;
const bool LevelResultData::resetRegistered = engine::StaticRegistry::Register("LevelResultData", [] {
  MoneyAtStake = 0;
  isBonusLvl = false;
});

int LevelResultData::earnedStars() { return GetEarnedStars(Evaluate::score); }

// Thresholds are tested from the top down: 0.8 gives 2, and 0.33 gives 1 on a bonus level but 0
// otherwise.
int LevelResultData::GetEarnedStars(float score) {
  if (score > kThreeStarsAbove) return 3;
  if (score > kTwoStarsAbove) return 2;
  if (score > (isBonusLvl ? kOneBonusStarAbove : kOneStarAbove)) return 1;
  return 0;
}
