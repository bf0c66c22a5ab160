#include "game/mechanics/evaluate.h"

#include "engine/base/static_registry.h"
#include "game/config/player_statistics.h"
#include "game/level/level_result.h"
#include "game/mechanics/character.h"

namespace {
constexpr float kReferenceCut = 950.0f;    // pixels of a full cut of the reference head
constexpr float kReferenceHead = 3000.0f;  // pixels to cut of the reference head
}  // namespace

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

float Evaluate::GetCutPercent() const {
  const float cut = static_cast<float>(cutPixel);
  if (PlayerStatistics::IsBonusHairExtensionLevel()) return cut / kReferenceCut;
  const float toCut = Character::curPixelsToCut > 0 ? static_cast<float>(Character::curPixelsToCut) : kReferenceHead;
  return cut * kReferenceHead / (toCut * kReferenceCut);
}
