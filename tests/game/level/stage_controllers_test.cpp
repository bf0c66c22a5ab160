// The stage controllers of one level: the stage sequence, the bundle's order, the stage tools and
// the customer's face; the bonus countdown; the star rule.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "game/config/game_data.h"
#include "game/framework/game_manager.h"
#include "game/level/level_controllers.h"
#include "game/level/level_result.h"
#include "game/level/level_timer.h"
#include "game/mechanics/character.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/hair_composers.h"
#include "game/mechanics/safe_result.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/scenes/character_template.h"
#include "game/scenes/tool_templates.h"
#include "tests/support/test_world.h"

namespace {

using W = WorkType;

// --- the stage sequence

struct Heard {
  std::vector<std::string> events;
  // The handler asks for the current stage while the event is being raised, so each record shows
  // whether the sequence had already moved on by then. The Heard object's address is the key,
  // which keeps its two subscriptions apart from others'.
  void Attach(WorkSequenceLevelController& work) {
    work.OnWorkEnded.Add(engine::EventKey{this, "ended"}, [this, &work](WorkType ended) {
      events.push_back(std::string(WorkTypeName(ended)) + " ended, " +
                       std::string(WorkTypeName(work.GetCurrentWorkType())) + " current");
    });
    work.OnAllWorksEnded.Add(engine::EventKey{this, "all"}, [this] { events.push_back("all ended"); });
  }
};

TEST(WorkSequenceTest, OneStageEndsEverythingAtOnceAndStaysEnded) {
  WorkSequenceLevelController work;
  Heard heard;
  heard.Attach(work);
  work.SetupWorkSequence({W::Haircut});
  // Ending the last stage raises only OnAllWorksEnded, never OnWorkEnded, and the position stays
  // on that stage. A second call therefore finds the same last stage and raises the same event
  // again.
  work.MarkWorkEnded();
  work.MarkWorkEnded();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"all ended", "all ended"}));
  EXPECT_EQ(work.GetCurrentWorkType(), W::Haircut);
}

TEST(WorkSequenceTest, TheNextStageIsCurrentWhenTheEndOfThePreviousIsHeard) {
  WorkSequenceLevelController work;
  Heard heard;
  heard.Attach(work);
  work.SetupWorkSequence({W::Haircut, W::HairColor});
  EXPECT_EQ(work.GetCurrentWorkType(), W::Haircut);
  // The sequence advances first and raises the event afterwards, so a listener can start the next
  // stage's tool straight from GetCurrentWorkType.
  work.MarkWorkEnded();
  work.MarkWorkEnded();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"Haircut ended, HairColor current", "all ended"}));
}

TEST(WorkSequenceTest, ARepeatedKindJumpsBackToTheEntryAfterItsFirstOccurrence) {
  WorkSequenceLevelController work;
  Heard heard;
  heard.Attach(work);
  work.SetupWorkSequence({W::Haircut, W::Foam, W::Haircut, W::Shaving});
  // The entry is found by its kind, at its first occurrence. The first end goes from Haircut (0)
  // to Foam (1), the second from Foam to Haircut (2), but the third finds Haircut at 0 again and
  // returns to Foam. Shaving is never reached and the sequence cannot end.
  for (int i = 0; i < 3; ++i) work.MarkWorkEnded();
  EXPECT_EQ(heard.events, (std::vector<std::string>{"Haircut ended, Foam current", "Foam ended, Haircut current",
                                                    "Haircut ended, Foam current"}))
      << "why the content check refuses a kind twice";
}

TEST(WorkSequenceTest, AnEmptySequenceIsOverAtOnce) {
  WorkSequenceLevelController work;
  Heard heard;
  heard.Attach(work);
  work.SetupWorkSequence({});
  // None stands for "no stage" here, so callers can ask for the current stage of an empty sequence
  // without checking its length first.
  EXPECT_EQ(work.GetCurrentWorkType(), W::None);
  work.MarkWorkEnded();
  EXPECT_EQ(heard.events, std::vector<std::string>{"all ended"});
}

// --- the bundle

TEST(LevelControllersTest, RunsSequenceFaceBonusThenTheToolsInSequenceOrder) {
  LevelControllers bundle({W::Foam, W::Shaving});
  const auto& order = bundle.Controllers();
  // Three fixed controllers and one per stage: 3 + 2 = 5. The tools' places follow the sequence,
  // so their order changes with the level.
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order[0], bundle.workSequenceLevelController.get());
  EXPECT_EQ(order[1], bundle.characterAnimationLevelController.get());
  EXPECT_EQ(order[2], bundle.bonusLevelController.get());
  EXPECT_EQ(order[3], bundle.toolLevelControllers[0].get());
  EXPECT_EQ(order[4], bundle.toolLevelControllers[1].get());
  EXPECT_EQ(bundle.GetToolLevelController(W::Shaving)->GetType(), W::Shaving);
  EXPECT_EQ(bundle.GetToolLevelController(W::Haircut), nullptr) << "a kind the sequence does not have";
}

// --- tools and the customer's face (real templates)

class StageToolsTest : public ::testing::Test {
 protected:
  // The world is a member, so it exists before this body runs. The templates have to be registered
  // before a test instantiates anything by name.
  StageToolsTest() {
    character_template::RegisterCharacterTemplates();
    tool_templates::RegisterToolTemplates();
    RegisterHairComposers();
  }
  Character* SeatCustomer() {
    auto* customer = engine::Templates::Instantiate("Character")->GetComponent<Character>();
    // Dressing comes before Initialize: it creates the head whose blend shapes the faces drive,
    // and a customer ignores face requests until it is initialised.
    customer->SetupInitialData(GameData::GetSettings().levels().GetLevelSettings(0)->HeadData);
    customer->Initialize();
    return customer;
  }
  testing_support::TestWorld world;
};

TEST_F(StageToolsTest, AToolIsHiddenUntilItsStageStartsAndGoesWhenDeinitialised) {
  ToolLevelController shaving(W::Shaving);
  shaving.Initialize();
  // The reference is kept apart from the controller's own, so the test can still see the tool's
  // destruction after the controller has let go of it.
  engine::Ref<ToolController> tool = shaving._toolController;
  ASSERT_TRUE(tool);
  EXPECT_FALSE(tool->gameObject()->activeSelf());
  shaving.StartWork();
  EXPECT_TRUE(tool->gameObject()->activeSelf());
  EXPECT_FALSE(tool->GetComponent<SafeResult>()) << "the razor's work is not compared with the order";
  shaving.EndWork();
  EXPECT_FALSE(tool->gameObject()->activeSelf());

  shaving.Deinitialize();
  // The tool is checked after a frame, since a destroyed object goes at the frame's end and not
  // inside the call.
  world.Step();
  EXPECT_FALSE(tool);
  shaving.StartWork();  // nothing left to start
  shaving.Deinitialize();
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(StageToolsTest, StartingAComparedToolPointsTheCustomersRenderTextureCameraAtTheToolsPicture) {
  Character* customer = SeatCustomer();
  ToolLevelController haircut(W::Haircut), colour(W::HairColor);
  haircut.Initialize();
  colour.Initialize();
  // The controllers are never handed the customer, so one must be seated before StartWork, which
  // is where the tool's picture and the customer's camera are joined.
  haircut.StartWork();
  engine::Camera* camera = customer->RenderTextureCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->targetTexture(), haircut._toolController->GetComponent<SafeResult>()->toolRenderTexture);
  EXPECT_EQ(haircut._renderTextureCamera.get(), camera);
  haircut.EndWork();
  // Both stages share the customer's one camera. Unless the second start redirected it, the
  // colouring would be drawn into the haircut's picture.
  colour.StartWork();
  EXPECT_EQ(camera->targetTexture(), colour._toolController->GetComponent<SafeResult>()->toolRenderTexture);
  haircut.Deinitialize();
  colour.Deinitialize();
}

TEST_F(StageToolsTest, AStageKindWithoutAToolTemplateIsAnErrorThatNamesIt) {
  // The settings are copied, changed and put back with Use, because the shared instance is what
  // the controllers read.
  GameData data = GameData::Instance();
  data.templates.ToolControllers.clear();
  GameData::Use(data);
  ToolLevelController foam(W::Foam);
  foam.Initialize();
  // Starting a stage whose tool could not be made must do nothing: the error count below stays at
  // the one that Initialize reported.
  foam.StartWork();
  EXPECT_FALSE(foam._toolController);
  ASSERT_EQ(world.Errors().size(), 1u);
  EXPECT_NE(world.Errors()[0].find("no tool template for the stage Foam"), std::string::npos) << world.Errors()[0];
}

TEST_F(StageToolsTest, TheFaceFollowsTheTrimmingStateButNotWhileAFacePlaysOrOnceDeinitialised) {
  Character* customer = SeatCustomer();
  CharacterAnimationLevelController faces;
  faces.SetupCharacter(customer);
  faces.Initialize();
  EXPECT_EQ(customer->CurrentAnimationType(), CharacterFaceAnimationType::Idle);
  // A face asked for while another plays is dropped, so the idle face has to run out before the
  // trimming events can have an effect.
  world.StepSeconds(2.0f);  // the idle face has played

  TrimmEventsManager::StartedTrimmingRight();
  EXPECT_EQ(customer->CurrentAnimationType(), CharacterFaceAnimationType::Good);
  ASSERT_TRUE(customer->isPlaying);
  TrimmEventsManager::StartedTrimmingWrong();
  EXPECT_EQ(customer->CurrentAnimationType(), CharacterFaceAnimationType::Good) << "dropped while a face plays";

  // The good face must be over before the last event. Otherwise the drop rule alone would explain
  // the unchanged face, and the check would not prove that Deinitialize unsubscribed.
  world.StepSeconds(2.0f);
  faces.Deinitialize();
  TrimmEventsManager::StartedTrimmingWrong();
  EXPECT_EQ(customer->CurrentAnimationType(), CharacterFaceAnimationType::Good) << "no longer listening";
}

// --- the countdown

class CountdownTest : public ::testing::Test {
 protected:
  // Raises the update event directly instead of stepping the world, so the countdown advances by
  // exactly the seconds given.
  static void Frame(float seconds) { GameManager::OnUpdate(seconds); }
  testing_support::TestWorld world;
};

TEST_F(CountdownTest, ShowsWholeSecondsLeftAndCallsBackOnceInTheFirstFrameBeyondTheDuration) {
  LevelTimer timer(30.0f);
  int calls = 0;
  timer.SetupCallbacak([&] { ++calls; });
  timer.Start();
  Frame(0.2f);
  // 30 - 0.2 = 29.8 s are left; the display cuts the fraction off and does not round to 30.
  EXPECT_EQ(timer.TimeLeftUi(), "29");
  timer.Start();  // from zero again, in quarter seconds that add up exactly
  // 118 x 0.25 = 29.5 s. Quarters are exact in binary, so the sum reaches 30 without rounding
  // error and the boundary below can be tested.
  for (int i = 0; i < 118; ++i) Frame(0.25f);
  EXPECT_EQ(timer.TimeLeftUi(), "0") << "29.5 s";
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(calls, 0) << "exactly 30 s is not yet past the duration";
  // 30.25 s is the first time beyond the duration: the callback runs and the timer stops, so the
  // ten frames that follow must not call it again.
  Frame(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.running());
  for (int i = 0; i < 10; ++i) Frame(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer.TimeLeftUi(), "0");
}

TEST_F(CountdownTest, EndingTheBonusControllerStopsARunningCountdownWithoutItsEndEvent) {
  GameData data = GameData::Instance();
  // With a duration of 1 s the countdown is halfway after one frame of 0.5 s, and the four frames
  // after Deinitialize would take it well past its end if it were still running.
  for (auto& bonus : data.gameSettings.AB_BonusLvls) bonus->durationSeconds = 1.0f;
  GameData::Use(data);
  int ended = 0;
  {
    BonusLevelController idle;
    idle.Deinitialize();  // before the countdown started: nothing to stop
    EXPECT_FALSE(idle.levelTimer);
  }
  BonusLevelController bonus;
  bonus.OnTimeEnded.Add(engine::EventKey{this, "ended"}, [&] { ++ended; });
  bonus.StartTimer();
  ASSERT_TRUE(bonus.levelTimer->running());
  Frame(0.5f);
  bonus.Deinitialize();
  for (int i = 0; i < 4; ++i) Frame(0.5f);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(GameManager::OnUpdate.Empty()) << "neither the timer nor the display is left subscribed";

  // The controller can be started again after Deinitialize. The third frame, at 1.5 s, is the
  // first beyond 1 s; the fourth shows that the end is not raised twice.
  bonus.StartTimer();
  for (int i = 0; i < 4; ++i) Frame(0.5f);
  EXPECT_EQ(ended, 1) << "a countdown that runs out raises its end once";
}

// --- stars

struct StarCase {
  float score;
  bool bonus;
  int stars;
};

TEST(StarRuleTest, StrictThresholdsWithALowerOneStarThresholdOnBonusLevels) {
  testing_support::TestWorld world;
  // The values sit on and around the limits: 0.9 itself earns two stars and 0.7 only one, because
  // a score must exceed the limit. 0.32 tells the two rules apart, with no star on a regular level
  // and one on a bonus level.
  const StarCase cases[] = {
      {0.95f, false, 3}, {0.9f, false, 2}, {0.71f, false, 2}, {0.7f, false, 1}, {0.36f, false, 1}, {0.35f, false, 0},
      {0.32f, false, 0}, {0.32f, true, 1}, {0.3f, true, 0},   {0.0f, true, 0},  {1.0f, true, 3},   {0.9f, true, 2},
  };
  for (const StarCase& c : cases) {
    // The rule reads this static flag instead of taking a parameter, so it has to be set before
    // each call and put back afterwards.
    LevelResultData::isBonusLvl = c.bonus;
    EXPECT_EQ(LevelResultData::GetEarnedStars(c.score), c.stars) << c.score << (c.bonus ? " bonus" : " regular");
  }
  LevelResultData::isBonusLvl = false;
  Evaluate::score = 0.8f;
  EXPECT_EQ(LevelResultData::earnedStars(), 2) << "earnedStars reads the evaluation's score";
}

}  // namespace
