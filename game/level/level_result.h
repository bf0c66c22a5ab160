#pragma once
// The outcome of one level, handed from the level to the level runner, and the star rule.
//
// The statics describe the level being played (isBonusLvl, set when a level starts) and the level
// finished last (MoneyAtStake, set when it finishes); the result window reads them. Both are reset
// between tests (static registry).
#include "game/framework/unit.h"

enum class LevelResult { None = 0, Lose = 1, Draw = 2, Win = 3, BonusLevelEnded = 4 };

class LevelResultData : public UnitResult {
 public:
  // --- star rule: a score above a threshold earns that many stars (strictly above)
  static constexpr float kThreeStarsAbove = 0.9f;
  static constexpr float kTwoStarsAbove = 0.7f;
  static constexpr float kOneStarAbove = 0.35f;
  static constexpr float kOneBonusStarAbove = 0.3f;  // bonus levels score the vacuumed scraps

  // --- this result
  LevelResult result = LevelResult::None;
  int moneyAtStake = 0;
  int charactersCompletedCount = 0;  // customers the level spawned, the first one included

  // --- shared
  static int MoneyAtStake;  // the stake of the level finished last
  static bool isBonusLvl;   // the current level is a bonus level

  // Stars for the evaluation's current score (Evaluate::score).
  static int earnedStars();
  // Stars for `score` on the current kind of level (isBonusLvl).
  static int GetEarnedStars(float score);

 private:
  static const bool resetRegistered;
};
