/*
 * Measures a haircut against the customer's order and turns it into a score. Setup draws and reads
 * back the ordered picture and clears the counts; during play GetCutPercent reports progress from
 * the static cutPixel. At the end EvaluateResult reads the result picture and fills score either
 * from the bonus share or from a pixel comparison. The read-back result stays on the component, so
 * a later Setup can count the starting hair at its size.
 */
#include "game/mechanics/evaluate.h"

#include <algorithm>
#include <string>

#include "engine/base/float_chars.h"
#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/level/level.h"
#include "game/mechanics/character.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/ui/gameplay_ui.h"

namespace {

using QUELM::Logger::LogMessager;

void Error(const std::string& text) { LogMessager::Push("Evaluate: " + text, LogMessager::MessageType::Error); }

// Reads the whole of `source` into `into` (made when missing or of another size, in `format`).
void ReadBack(const std::shared_ptr<engine::RenderTexture>& source, std::shared_ptr<engine::Texture2D>& into,
              engine::TextureFormat format, const char* name, engine::RectInt& rect) {
  // The texture is reused while its size and format match, so repeated evaluations do not allocate
  // a new one.
  if (!into || into->width() != source->width() || into->height() != source->height() || into->format() != format)
    into = engine::Texture2D::Create(source->width(), source->height(), format, name);
  rect = {0, 0, source->width(), source->height()};
  if (engine::Status read = source->ReadPixels(rect, *into, 0, 0); !read)
    Error(std::string("the ") + name + " could not be read: " + read.error());
  into->Apply();
}

}  // namespace

int Evaluate::cutPixel = 0;
float Evaluate::score = 0.0f;

const bool Evaluate::resetRegistered = engine::StaticRegistry::Register("game.Evaluate", [] {
  cutPixel = 0;
  score = 0.0f;
});

TrimmEventsManager* Evaluate::TrimmEvents() {
  if (!trimmEvents) trimmEvents = engine::FindObjectOfType<TrimmEventsManager>();
  return trimmEvents.get();
}

// --- set-up

void Evaluate::Setup(const EvaluateData& evalData) {
  (void)resetRegistered;
  if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>();
  PerfectPixels = 0;
  BasePerfectPixels = 0;
  startedTrimm = evalData.Starting_32();
  resultDrawn_ = false;

  if (orderedRenderer) {
    if (engine::Camera* camera = OrderRenderCamera.get()) camera->Render();
    ReadBack(orderedRenderer, orderedResult, engine::TextureFormat::RGB24, "ordered picture", ReadPicture);
  } else {
    Error("no ordered picture (orderedRenderer); nothing is compared with the order");
    // Dropping the old picture keeps this customer from being compared with the previous order;
    // CalculateScore then gives 0.
    orderedResult.reset();
  }

  minorFails = 0;
  majorFails = 0;
  score = 0.0f;
  // Hair as the final evaluation sees it: the starting picture is opaque white where there is none.
  if (startedTrimm && result)
    BasePerfectPixels = regular_score::CountHair(*startedTrimm, result->width(), result->height());

  cutPixel = 0;
  // Comes last because it passes on orderedResult, which must already hold this customer's
  // picture.
  if (TrimmEventsManager* events = TrimmEvents()) events->SetUp(orderedResult, this);
}

float Evaluate::GetCutPercent() const {
  const float cut = static_cast<float>(cutPixel);
  // With 800 pixels of starting hair and 200 cut this gives 0.25. The count stays 0 when Setup had
  // no starting picture or no earlier result, and the test then also avoids a division by zero.
  if (BasePerfectPixels >= 1) return cut / static_cast<float>(BasePerfectPixels);
  // The hair-extension bonus too: its heads' numOfPixels says how much a fully laid head changes
  // (cut / 950 alone stays near 0.55 there, so the stage would never move on at 0.92).
  const float toCut = Character::curPixelsToCut > 0 ? static_cast<float>(Character::curPixelsToCut) : kReferenceHead;
  // The first factor scales by head size: a head with twice kReferenceHead pixels gets 0.5, so it
  // needs twice the cut for the same share. A head without a count gets 1.
  return (1.0f / (toCut / kReferenceHead)) * cut / kReferenceCut;
}

// --- during play

void Evaluate::CalculatePowerOfFailure(int /*x*/, int /*y*/, const engine::Texture2D* /*curShaved*/) { ++majorFails; }

void Evaluate::resetScore() {
  minorFails = 0;
  majorFails = 0;
  score = 0.0f;
  PerfectPixels = 0;
  BasePerfectPixels = 0;
}

void Evaluate::CalculateBonusScore(int vacumedHair) {
  if (_maxHairCuts <= 0) {
    Error("_maxHairCuts must be above 0 (it is " + std::to_string(_maxHairCuts) + "); the bonus score stays 0");
    _bonusScore = 0.0f;
  } else {
    // With _maxHairCuts at 40, a count of 30 gives 0.75 and 50 is capped at 1. The casts come
    // before the division, which would otherwise drop the fraction.
    _bonusScore = std::min(1.0f, static_cast<float>(vacumedHair) / static_cast<float>(_maxHairCuts));
  }
  if (GameplayUI* window = _gameplayUi.get()) window->UpdateBonusProgressBar(_bonusScore);
}

// --- the end of a level

void Evaluate::DrawResult() {
  if (engine::Camera* camera = resultCamera.get()) camera->Render();
  resultDrawn_ = true;
}

Evaluate::Result Evaluate::EvaluateResult() {
  if (TrimmEventsManager* events = TrimmEvents()) events->StopCheck();
  minorFails = 0;
  majorFails = 0;
  PerfectPixels = 0;
  BasePerfectPixels = 0;
  donePerfectly = 0;

  Result evaluation(0.0f, 0.0f);
  if (trimmedResult) {
    // A picture drawn by an earlier DrawResult call is used once; the flag is then cleared so that
    // the next evaluation draws again.
    if (!resultDrawn_) DrawResult();
    resultDrawn_ = false;
    ReadBack(trimmedResult, result, engine::TextureFormat::RGBA32, "result picture", ReadPicture);
  }
  if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>();
  Level* level = gameManager ? gameManager->GetLevel() : nullptr;
  // Without a level the bonus share is used, since only a level can say that it is not a bonus
  // one.
  if (!level || level->IsBonusLevel())
    SetBonusScore(evaluation);
  else
    CalculateScore(evaluation);
  engine::Log::Info("Score counted " + engine::FloatToChars(score));
  return evaluation;
}

void Evaluate::SetBonusScore(Result& evaluation) {
  score = _bonusScore;
  evaluation.shapeAccuracy = _bonusScore;
  evaluation.isBonusLvl = true;
}

void Evaluate::CalculateScore(Result& evaluation) {
  evaluation.isBonusLvl = false;
  if (!result || !orderedResult) {
    Error(std::string("no ") + (result ? "ordered picture" : "result picture (trimmedResult)") + "; the score is 0");
    score = 0.0f;
    evaluation.shapeAccuracy = score;
    return;
  }
  if (!startedTrimm) Error("no starting picture (EvalData.Starting_32); the score is counted without it");
  // The result picture sets the size of the comparison. A smaller picture is only reported, and
  // scoring goes on.
  const auto tooSmall = [this](const engine::Texture2D* picture) {
    return picture && (picture->width() < result->width() || picture->height() < result->height());
  };
  if (tooSmall(orderedResult.get()) || tooSmall(startedTrimm.get()))
    Error("the ordered and starting pictures must be at least as large as the result picture (" +
          std::to_string(result->width()) + "x" + std::to_string(result->height()) +
          "); what they lack counts as no hair");

  // Scan counts the pixels and Score turns the counts into a score using the player's level and
  // the help delta; the sheet is then copied into the fields so that they agree with that score.
  const regular_score::Sheet sheet =
      regular_score::Score(regular_score::Scan(*result, *orderedResult, startedTrimm.get(), borderWidth),
                           PlayerStatistics::Level(), playerHelpScoreDelta);
  PerfectPixels = sheet.counts.PerfectPixels;
  BasePerfectPixels = sheet.counts.BasePerfectPixels;
  minorFails = sheet.counts.minorFails;
  majorFails = sheet.counts.majorFails;
  donePerfectly = sheet.counts.donePerfectly;
  multiplier = sheet.multiplier;
  score = sheet.score;
  evaluation.shapeAccuracy = score;
}
