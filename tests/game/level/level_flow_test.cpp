// A regular level in the real gameplay scene: set-up, reports, stages and their tools, retries,
// the end and its result.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/level/level_builder.h"
#include "game/level/scene_level.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/tool_controller.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;
using level_test::kHaircutThenColour;
using level_test::kOneHaircut;
using level_test::kOnTheScene;
using level_test::kShippedBonus;

class LevelFlowTest : public GameplayTest {
 protected:
  // The tool of a stage, if the level made one.
  ToolController* ToolOf(WorkType type) const {
    // A level makes tool controllers for the kinds in its sequence only, so the lookup can give
    // null; the tool itself also turns null once the level has destroyed it.
    ToolLevelController* tool = level().levelControllers->GetToolLevelController(type);
    return tool ? tool->_toolController.get() : nullptr;
  }
  // False both for a tool that is switched off and for one that does not exist, so a test that
  // needs the difference has to ask ToolOf.
  bool ToolShown(WorkType type) const {
    ToolController* tool = ToolOf(type);
    return tool && tool->gameObject()->activeSelf();
  }
  // The first level: tap the menu away, then wait for the stage button.
  void TapToPlay() {
    // The tap on the scene must already have set playing when Tap returns; the frame stepped
    // afterwards lets the window react to it.
    Tap(kOnTheScene);
    ASSERT_TRUE(GameManager::playing);
    world.Step();
  }
  // Ends the level with the photo; the result window follows.
  void TakePhoto() { TakePhotoToTheResult(); }
};

TEST_F(LevelFlowTest, TheLevelStartReportUsesTheEntryWithinTheListAndTheLevelNumber) {
  UseLevels({0, 1, 2, 3, kShippedBonus, 5, 6, 7, 8, kShippedBonus});
  // Level 12 runs past the ten entries: 12 - 10 = 2 picks the entry and the level_number, and the
  // loop is 2 because this is the second pass through the list. level_count and Level_12 keep the
  // player's own count.
  StartAt(12);
  EXPECT_TRUE(
      analytics.Contains("level_start level_number=2 level_name=LevelRegular_2 level_count=12 "
                         "level_diff=standart level_loop=2 level_random=false"));
  EXPECT_TRUE(analytics.Contains("progression_start progression01=RegularLvls progression02=Level_12"));
  // The stake comes from the entry within the list, 2, and not from the player's level number 12.
  EXPECT_EQ(level().moneyOnStake, data.gameSettings.levels().GetLevelSettings(2)->Money.moneyForRound);
}

TEST_F(LevelFlowTest, ASingleStageLevelOffersThePhotoAndItsEndCountsStarsAndReportsTheStake) {
  UseLevels({kOneHaircut, kHaircutThenColour});
  StartAt(0);
  std::vector<std::string> journal;
  // The three listeners share one journal, so it records the order between different events. They
  // are added after StartAt, which is why no "start 0" is expected in it.
  Level::LvlStart.Add(engine::EventKey{this, "start"}, [&](int n) { journal.push_back("start " + std::to_string(n)); });
  Level::LvlEnd.Add(engine::EventKey{this, "end"}, [&] { journal.push_back("end"); });
  SceneLevel::FinishedLvl.Add(engine::EventKey{this, "finished"}, [&] { journal.push_back("finished"); });
  EXPECT_TRUE(ToolShown(WorkType::Haircut)) << "the first stage's tool is on";
  EXPECT_FALSE(Shown(window()._polaroidButton)) << "nothing before play starts";

  TapToPlay();
  EXPECT_FALSE(Shown(window()._nextButton));
  EXPECT_TRUE(Shown(window()._polaroidButton)) << "the only stage is the last one";
  // The final picture drawn by the ordered picture's camera: a head exactly as ordered.
  auto* evaluate = engine::FindObjectOfType<Evaluate>();
  ASSERT_NE(evaluate, nullptr);
  // Both sides of the comparison now come from the ordered picture and its camera, so the
  // evaluation sees a perfect haircut without the test having to cut one. That makes zero fails
  // and three stars the only right outcome.
  evaluate->trimmedResult = evaluate->orderedRenderer;
  evaluate->resultCamera = evaluate->OrderRenderCamera;
  engine::Ref<Character> leaving(customer());
  TakePhoto();
  // Without this check an empty comparison would also pass the next line, since no pixels means no
  // fails.
  EXPECT_GT(evaluate->PerfectPixels, 0) << "the order has hair";
  EXPECT_EQ(evaluate->majorFails + evaluate->minorFails, 0);

  EXPECT_FALSE(leaving) << "the customer leaves with the level";
  EXPECT_FALSE(ToolOf(WorkType::Haircut)) << "the tools go with the level";
  EXPECT_FALSE(GameManager::playing);
  EXPECT_FALSE(Shown(window())) << "the in-level window hides when the result is due";
  // Three stars need a score above 0.9, which a result identical to the order reaches.
  EXPECT_EQ(PlayerStatistics::TotalStars(), 3);
  EXPECT_EQ(LevelResultData::MoneyAtStake, data.gameSettings.levels().GetLevelSettings(0)->Money.moneyForRound);
  // The level's own end is heard before the runner's, and the next level has not started while the
  // result window is open.
  EXPECT_EQ(journal, (std::vector<std::string>{"end", "finished"}));
  EXPECT_EQ(PlayerStatistics::Level(), 0) << "raised when the result window closes";

  CloseResult();
  EXPECT_EQ(PlayerStatistics::Level(), 1);
  // The next level starts some frames after the window closes, so the wait is for the journal's
  // last entry; back() may only be called on a journal that has one.
  ASSERT_TRUE(StepUntil([&] { return !journal.empty() && journal.back() == "start 1"; }));
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(LevelFlowTest, TheNextStageButtonSwitchesTheToolsAndARetryKeepsTheStageAndIsReportedOnceAtTheEnd) {
  UseLevels({kHaircutThenColour});
  StartAt(0);
  TapToPlay();
  // With a stage still to come the window offers the next button in place of the photo; both
  // depend on whether the current stage is the last.
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._nextButton); })) << "a first stage of two offers next";
  EXPECT_FALSE(Shown(window()._polaroidButton));

  ASSERT_TRUE(Press(window()._nextButton));
  // The stage and the tools switch within the press itself: no frame is stepped between the press
  // and these checks.
  EXPECT_EQ(stage(), WorkType::HairColor);
  EXPECT_FALSE(ToolShown(WorkType::Haircut));
  EXPECT_TRUE(ToolShown(WorkType::HairColor));
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._polaroidButton); })) << "the last stage offers the photo";

  engine::Ref<Character> before(customer());
  window().OnRetryLevel();  // the restart button
  world.Step();
  EXPECT_FALSE(before) << "a retry seats a new customer";
  ASSERT_NE(customer(), nullptr);
  EXPECT_EQ(stage(), WorkType::HairColor) << "and keeps the stage";
  // The face controller holds its own reference to the customer, so a retry has to hand it the new
  // one; otherwise faces would go to the destroyed head.
  EXPECT_EQ(level().levelControllers->characterAnimationLevelController->character.get(), customer());
  EXPECT_FALSE(analytics.Contains("Count_")) << "the retries are reported when the level ends";

  TakePhoto();
  // One retry was made, so the report carries Count_1, and it is sent once although the level went
  // on for a while after the retry.
  EXPECT_EQ(ReportCount("progression_start progression01=RegularLvls progression02=Level_0 progression03=Count_1"), 1);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(LevelFlowTest, TheLevelsButtonsCannotBePressedFromTheBarbershopOpenOverIt) {
  StartAt(1);  // from level number 1 on, the barbershop opens over the level
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._polaroidButton); })) << "play starts under the barbershop";
  ASSERT_TRUE(SceneController::metaOpen);
  // 540 is the middle of the 1080 wide screen and 960 is half of its height of 1920, which puts
  // the button at y 180.
  const glm::vec2 onThePhotoButton{540.0f, 960.0f - 780.0f};
  Tap(onThePhotoButton);
  world.Step(5);
  EXPECT_TRUE(level().character) << "the level is still on";
  EXPECT_FALSE(Shown(result()));
}

TEST_F(LevelFlowTest, TheBoundsAreTwoWallsAtTheScreensSidesAndAFloorBetweenThem) {
  StartAt(0);
  const auto& points = level().boundsCollider->points();
  // The test screen is 1080 x 1920 and the camera's orthographic size 5: the corner is at x 2.8125.
  const float x = 5.0f * 1080.0f / 1920.0f;
  // The points form one open path: down the left wall, along the floor, up the right wall. With x
  // = 2.8125 the walls stand at -2.6125 and 2.6125, each 0.2 inside the screen's edge, and reach
  // from 0 up to 10.
  ASSERT_EQ(points.size(), 4u);
  // Both walls inside the screen, so no scrap comes to rest where it cannot be seen or vacuumed.
  EXPECT_EQ(points[0], glm::vec2(0.2f - x, 10.0f));
  EXPECT_EQ(points[1], glm::vec2(0.2f - x, 0.0f));
  EXPECT_EQ(points[2], glm::vec2(x - 0.2f, 0.0f));
  EXPECT_EQ(points[3], glm::vec2(x - 0.2f, 10.0f));
}

TEST_F(LevelFlowTest, TheRunnerSetsUpTheEvaluationWithTheLevelsPictureAndNoneOnABonusLevel) {
  UseLevels({kOneHaircut, kShippedBonus});
  StartAt(0);
  auto* evaluate = engine::FindObjectOfType<Evaluate>();
  ASSERT_NE(evaluate, nullptr);
  const auto levelsPicture = data.gameSettings.levels().GetLevelSettings(0)->EvalData.Starting_32();
  ASSERT_TRUE(levelsPicture);
  ASSERT_TRUE(evaluate->startedTrimm);
  // The pixels are compared, not the pointers, so the evaluation may hold either the level's
  // picture or a copy of it.
  EXPECT_EQ(evaluate->startedTrimm->GetPixels32(), levelsPicture->GetPixels32());
  EXPECT_FALSE(engine::GameObject::Find("BonusScenery")) << "bonus scenery only on bonus levels";

  TapToPlay();
  TakePhoto();
  CloseResult();
  // The second entry is the bonus level. Waiting for the customer as well matters, because the
  // evaluation is only looked at once the bonus level has seated one.
  ASSERT_TRUE(StepUntil([this] { return level().IsBonusLevel() && customer(); }));
  EXPECT_FALSE(evaluate->startedTrimm) << "a bonus customer has no starting picture";
}

TEST_F(LevelFlowTest, TheBuilderLoadsEveryLevelAssetAndEachNewCustomerIsAnnouncedWithItsHair) {
  std::vector<std::shared_ptr<engine::Material>> announced;
  // The listener has to be in place before StartAt, since the first customer is announced while
  // the level is being set up.
  Level::OnCharacterChanged.Add(engine::EventKey{this, "customer"},
                                [&](std::shared_ptr<engine::Material> hair) { announced.push_back(std::move(hair)); });
  StartAt(0);
  LevelBuilder* builder = GameManager::Instance()->LevelBuilder();
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->levels.size(), 16u) << "every asset under Levels/";
  EXPECT_TRUE(world.log().Contains("LevelBuilder load levels: 16"));
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], customer()->HairMaterial());
  // The announcement comes within the call, with no frame between, and carries the material of the
  // customer just seated.
  level().RestartHead();  // the player chose an item for the customers
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[1], customer()->HairMaterial());
}

TEST_F(LevelFlowTest, QuittingDuringALevelReportsTheTimeOnItFromTheQuitAndFromTheRunnersEnd) {
  StartAt(0);
  // The clock is moved by hand without running a frame, so the time on the level is exactly 42 s
  // when the quit comes.
  engine::Clock::Advance(std::chrono::seconds(42));
  world.world().Quit();
  // Two identical reports are expected: one sent on the quit itself, one when the level runner is
  // ended by it.
  EXPECT_EQ(
      ReportCount("progression_quit progression01=RegularLvls progression02=Level_0 progression03=TimeOnLevel_42"), 2);
}

}  // namespace
