#include "game/mechanics/evaluate.h"

#include "engine/base/static_registry.h"
#include "game/level/level_result.h"

int Evaluate::cutPixel = 0;
float Evaluate::score = 0.0f;

const bool Evaluate::resetRegistered = engine::StaticRegistry::Register("game.Evaluate", [] {
  cutPixel = 0;
  score = 0.0f;
});

Evaluate::Result Evaluate::EvaluateResult() {
  Result result(score, 0.0f);
  result.isBonusLvl = LevelResultData::isBonusLvl;
  return result;
}
