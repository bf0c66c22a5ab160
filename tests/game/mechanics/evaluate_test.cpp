// The evaluation's set-up and cut fraction with the shipped pictures and the scene's cameras: the
// starting hair is counted as the final evaluation counts it (any colour but opaque white), so a
// regular level's cut fraction is the cut count over the head's hair; without a starting picture
// the reference head's numbers stand in.
#include "game/mechanics/evaluate.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/graphics/texture2d.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/mechanics/character.h"
#include "game/mechanics/regular_score.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/scenes/evaluation_cameras.h"
#include "tests/support/test_world.h"

namespace {

class EvaluateTest : public ::testing::Test {
 protected:
  EvaluateTest() {
    events = engine::GameObject::Create("TrimmEventsManager")->AddComponent<TrimmEventsManager>();
    evaluate = engine::GameObject::Create("Evaluate")->AddComponent<Evaluate>();
    scenes::BuildEvaluationCameras(nullptr, *evaluate, *events, nullptr);
  }
  testing_support::TestWorld world;
  TrimmEventsManager* events = nullptr;
  Evaluate* evaluate = nullptr;
};

TEST_F(EvaluateTest, TheStartingHairIsCountedAsTheFinalEvaluationCountsItSoACutOfAllOfItIsOne) {
  const EvaluateData data = GameData::GetSettings().levels().GetLevelSettings(0)->EvalData;
  const auto started = data.Starting_32();
  ASSERT_TRUE(started);
  Evaluate::cutPixel = 55;
  evaluate->Setup(data);
  EXPECT_EQ(Evaluate::cutPixel, 0) << "a new count";
  EXPECT_TRUE(events->Checking()) << "the comparison restarted with the ordered picture";
  const int hair = regular_score::CountHair(*started, started->width(), started->height());
  EXPECT_GT(hair, 0);
  EXPECT_LT(hair, EvaluateData::PictureSize * EvaluateData::PictureSize) << "the picture is white around the hair";
  EXPECT_EQ(evaluate->BasePerfectPixels, hair);
  Evaluate::cutPixel = hair / 2;
  EXPECT_FLOAT_EQ(evaluate->GetCutPercent(), static_cast<float>(hair / 2) / static_cast<float>(hair));
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(EvaluateTest, WithoutAStartingPictureTheCutFractionFollowsTheReferenceHead) {
  struct Case {
    const char* what;
    int levelNumber;  // 9 is the shipped list's hair-extension bonus, 0 a regular level
    int pixelsToCut;
    float fraction;  // of 950 cut pixels
  };
  const Case cases[] = {
      {"a regular head of 3000 pixels: cutPixel / 950", 0, 3000, 1.0f},
      {"a head of 1500 pixels counts twice as fast", 0, 1500, 2.0f},
      {"a hair-extension bonus follows its head the same way", 9, 1500, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerStatistics::Level(c.levelNumber);
    Character::curPixelsToCut = c.pixelsToCut;
    evaluate->Setup(EvaluateData{});
    EXPECT_EQ(evaluate->BasePerfectPixels, 0);
    Evaluate::cutPixel = 950;
    EXPECT_NEAR(evaluate->GetCutPercent(), c.fraction, 1e-5f);
  }
}

}  // namespace
