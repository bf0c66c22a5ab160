#pragma once
// Evaluate: the module that measures the customer's hair against the ordered look.
//
//   Setup           per customer: the ordered picture is drawn once (OrderRenderCamera) and read
//                   into orderedResult, the starting picture's hair is counted, the cut count is
//                   cleared and the per-frame comparison (TrimmEventsManager) restarted with it.
//   GetCutPercent   the cut fraction: cutPixel over the starting hair, or, without a starting
//                   picture, cutPixel * 3000 / (curPixelsToCut * 950), on the hair-extension bonus
//                   too (its heads' numOfPixels is what a fully laid head changes). Not clamped.
//   DrawResult      the result picture is drawn: the head as the player left it. The level calls
//                   it when the work ends, before the frozen cut is reset (the colour stage's hair
//                   would grow back in the picture otherwise).
//   EvaluateResult  once when a level ends: the comparison stops, the result picture is read
//                   (drawn first when nobody drew it since the set-up), and the score is counted, by regular_score.h on
//                   a regular level, as the share of vacuumed scraps on a bonus level (CalculateBonusScore).
//
// Mends of the design, each where it is done: the set-up counts the starting hair as the final
// evaluation does (any colour but opaque white: the starting picture is opaque everywhere, so
// counting alpha made the cut fraction cutPixel / 1024); the regular score follows its rule to the
// limit where it would divide by zero (regular_score.h); the result camera is rendered before its
// picture is read (cameras with a target render only when asked: DrawResult stands for the last
// frame the design's scene camera drew); the cut fraction takes 3000
// pixels to cut when no customer says how many (it would divide by zero); on the hair-extension
// bonus it follows the head's numOfPixels like every other level (cutPixel / 950 there could not
// reach the 0.92 at which the bonus moves on: a fully laid head changes about 550 pixels).
//
// Lifetime: cameras, the window and the comparison module are weak references (a missing one is
// skipped or looked up in the scene); pictures are shared. The statics are reset between tests.
#include <memory>

#include "engine/core/object.h"
#include "engine/graphics/rect.h"
#include "game/config/evaluate_data.h"
#include "game/framework/base_module.h"
#include "game/mechanics/regular_score.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace engine
class GameManager;
class GameplayUI;
class TrimmEventsManager;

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

  // --- the cut fraction without a starting picture
  static constexpr float kReferenceCut = 950.0f;    // changed pixels of a full cut of the reference head
  static constexpr float kReferenceHead = 3000.0f;  // its pixels to cut (HeadData's default numOfPixels)

  Evaluate() : BaseModule("Evaluate") {}

  // --- scene content
  std::shared_ptr<engine::RenderTexture> trimmedResult;    // the final picture of the head
  engine::Ref<engine::Camera> resultCamera;                // draws trimmedResult
  std::shared_ptr<engine::RenderTexture> orderedRenderer;  // the ordered picture
  engine::Ref<engine::Camera> OrderRenderCamera;           // draws orderedRenderer, once per set-up
  std::shared_ptr<engine::Texture2D> result;               // CPU copy of trimmedResult; its size drives the scans
  engine::Ref<TrimmEventsManager> trimmEvents;             // found in the scene when unset
  engine::Ref<GameplayUI> _gameplayUi;                     // its bonus bar follows the bonus score
  int _maxHairCuts = 0;                                    // scraps that make a full bonus score; above 0
  int borderWidth = 0;                                     // pixels of the tolerance band along the order's edges
  float playerHelpScoreDelta = 0.15f;                      // added to every regular score

  // --- state
  std::shared_ptr<engine::Texture2D> orderedResult;  // CPU copy of orderedRenderer (RGB), made at set-up
  std::shared_ptr<engine::Texture2D> startedTrimm;   // the hair before any work; may be null
  engine::Ref<GameManager> gameManager;
  engine::RectInt ReadPicture;  // the rectangle last read from a render texture
  float _bonusScore = 0.0f;
  int PerfectPixels = 0;
  int BasePerfectPixels = 0;
  int minorFails = 0;
  int majorFails = 0;
  int donePerfectly = 0;
  float multiplier = 1.0f;

  // --- shared counts (reset between tests, static registry)
  static int cutPixel;  // pixels cut so far in the current count, added to by TrimmEventsManager
  static float score;   // the last score, 0..1; the star rule reads it

  // --- calls
  void Setup(const EvaluateData& evalData);
  float GetCutPercent() const;
  // A pixel was cut where hair was ordered to stay (the arguments are not used).
  void CalculatePowerOfFailure(int x, int y, const engine::Texture2D* curShaved);
  // Clears the counts and the score for the next customer of a bonus level.
  void resetScore();
  // The bonus score: vacuumed scraps over _maxHairCuts, at most 1; the bonus bar follows.
  void CalculateBonusScore(int vacumedHair);
  void DrawResult();
  Result EvaluateResult();
  void SetBonusScore(Result& result);
  void CalculateScore(Result& result);

  // --- module operations
  void ModuleInit() override { BaseModule::ModuleInit(); }

 private:
  TrimmEventsManager* TrimmEvents();
  bool resultDrawn_ = false;  // DrawResult ran since the last set-up or evaluation
  static const bool resetRegistered;
};
