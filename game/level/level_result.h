#pragma once
// The outcome of one level, handed from the level to the level runner.
// Stand-in: only the fields the game's spine passes along exist so far; the stake of the last
// level, the bonus flag and the star rule are still to be built.
#include "game/framework/unit.h"

enum class LevelResult { None = 0, Lose = 1, Draw = 2, Win = 3, BonusLevelEnded = 4 };

class LevelResultData : public UnitResult {
 public:
  LevelResult result = LevelResult::None;
  int moneyAtStake = 0;
  int charactersCompletedCount = 0;  // customers the level spawned, the first one included
};
