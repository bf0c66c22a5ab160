#pragma once
// Evaluate: the module that measures the customer's hair against the ordered look.
// Stand-in: the cut count, the score and the calls the level makes exist; the comparison itself
// is still to be built, so EvaluateResult reports the score as it stands (0 unless something set
// it) and Setup only remembers its input.
#include "game/config/evaluate_data.h"
#include "game/framework/base_module.h"

class Evaluate : public QUELM::BaseControllers::BaseModule {
 public:
  // What the final evaluation hands back.
  struct Result {
    float shapeAccuracy = 0.0f;  // the score, 0..1
    float colorAccuracy = 0.0f;  // always 0
    bool isBonusLvl = false;
    Result() = default;
    Result(float _shapeAccuracy, float _colorAccuracy) : shapeAccuracy(_shapeAccuracy), colorAccuracy(_colorAccuracy) {}
  };

  Evaluate() : BaseModule("Evaluate") {}

  // --- shared counts (reset to 0 between tests, static registry)
  // Pixels cut so far in the current count; cleared when a customer is dressed.
  static int cutPixel;
  // The score of the last evaluation, 0..1; the star rule reads it.
  static float score;

  // --- level calls
  // Per customer: the small picture of the hair before any work.
  void Setup(const EvaluateData& data) { evaluateData = data; }
  // Clears the score for the next customer of a bonus level.
  void resetScore() { score = 0.0f; }
  // The final evaluation of a level; fixes `score`.
  Result EvaluateResult();
  // The cut fraction (not clamped). Stand-in: cutPixel against the customer's pixels to cut
  // (Character::curPixelsToCut, 3000 when unknown), or 950 pixels on a hair-extension bonus level.
  float GetCutPercent() const;

  EvaluateData evaluateData;  // the input of the last Setup

 private:
  static const bool resetRegistered;
};
