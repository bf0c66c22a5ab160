// Switching between the gameplay scene and the barbershop scene "Meta".
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/config/player_statistics.h"
#include "tests/game/framework/spine_fixture.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/support/test_world.h"

using namespace framework_test;

namespace {

class SceneControllerTest : public ::testing::Test {
 protected:
  SceneControllerTest() {
    RegisterTestMetaScene();
    // Both events are static, so the recording can begin before a SceneController exists. The keys
    // combine this fixture's address with a name, which keeps the subscriptions distinct.
    SceneController::Blocker.Add(engine::EventKey{this, "blocker"}, [this](bool on) { blocker.push_back(on); });
    SceneController::MetaUnloaded.Add(engine::EventKey{this, "unloaded"}, [this] { ++metaUnloaded; });
  }

  // Starts the spine at a level number: the first level of the run begins at once.
  Spine StartAtLevel(int levelNumber) {
    // The level number has to be set before the first frame, because the first level starts in
    // that frame and the number decides whether the meta scene opens.
    PlayerStatistics::Level(levelNumber);
    Spine s = BuildSpine();
    world.Step();
    return s;
  }
  // One level ends and the player closes its result window: the next level begins.
  void FinishLevel(const Spine& s) {
    s.WinLevel();
    world.Step(2);  // the result window opens once no interstitial is pending, a frame later
    s.CloseResult();
    world.Step();  // the next level starts from the level runner's routine
  }

  testing_support::TestWorld world;
  analytics_test::AnalyticsLines analytics;  // after the world, which resets the ports
  // Every value raised, in order: false when the meta scene opens and the gameplay cameras go off,
  // true when play resumes and they come back.
  std::vector<bool> blocker;
  int metaUnloaded = 0;
};

TEST_F(SceneControllerTest, ANewPlayerGoesStraightIntoTheFirstLevel) {
  Spine s = StartAtLevel(0);
  world.Step(3);
  EXPECT_FALSE(IsSceneLoaded("Meta"));
  EXPECT_FALSE(SceneController::metaOpen);
  EXPECT_TRUE(SceneController::canLoadMeta);
  EXPECT_TRUE(s.gameplayCamera->activeSelf());
  EXPECT_TRUE(blocker.empty());
}

TEST_F(SceneControllerTest, FromLevelOneTheMetaSceneOpensBeforeTheFirstLevelOfARun) {
  // One frame has already run inside this helper, so the checks below see the load started but not
  // finished.
  Spine s = StartAtLevel(1);
  EXPECT_TRUE(SceneController::metaOpen) << "set when the load starts";
  EXPECT_FALSE(SceneController::canLoadMeta);
  EXPECT_FALSE(s.gameplayCamera->activeSelf());
  EXPECT_EQ(blocker, std::vector<bool>{false});
  EXPECT_TRUE(s.rig->activeSelf()) << "the transition rig shows while the scene loads";
  EXPECT_TRUE(s.poof->isPlaying());
  EXPECT_FALSE(IsSceneLoaded("Meta")) << "loading completes on a later frame";

  world.Step(2);  // the scene loads, then its manager starts and reports it
  EXPECT_TRUE(IsSceneLoaded("Meta"));
  EXPECT_FALSE(s.rig->activeSelf());
  EXPECT_TRUE(world.log().Contains("Loaded"));
}

TEST_F(SceneControllerTest, GoingBackToPlayUnloadsTheMetaSceneAndBringsTheCamerasBack) {
  Spine s = StartAtLevel(1);
  world.Step(2);
  // The state changes at once while the scene itself takes further frames to go. Until then
  // metaOpen is already false although "Meta" is still loaded, so metaOpen does not tell whether
  // the scene is present.
  SceneController::sceneManager->LoadGameplay();
  EXPECT_FALSE(SceneController::metaOpen) << "cleared when the unload starts";
  EXPECT_EQ(metaUnloaded, 1) << "raised right after the unload has been started";
  EXPECT_TRUE(s.gameplayCamera->activeSelf());
  EXPECT_EQ(blocker, (std::vector<bool>{false, true}));
  EXPECT_TRUE(s.rig->activeSelf());
  // The rig is hidden again by SceneLoaded, which the meta scene's probe raises from its
  // OnDestroy. Without that report on leaving, the rig would stay visible over the gameplay.
  world.Step(2);
  EXPECT_FALSE(IsSceneLoaded("Meta"));
  EXPECT_FALSE(s.rig->activeSelf()) << "the leaving scene's manager reported SceneLoaded";
}

TEST_F(SceneControllerTest, ALevelStartingBeforeAnyLevelEndedDoesNotOpenTheMetaSceneAgain) {
  Spine s = StartAtLevel(1);
  world.Step(2);
  SceneController::sceneManager->LoadGameplay();
  world.Step(2);

  // Opening the meta scene cleared canLoadMeta, and no level has ended since. The extra start is
  // therefore ignored, and the blocker list keeps its two entries from opening and going back.
  s.level->ShowLevel(nullptr, nullptr);  // a level start while canLoadMeta is still false
  world.Step(2);
  EXPECT_FALSE(IsSceneLoaded("Meta"));
  EXPECT_FALSE(SceneController::metaOpen);
  EXPECT_EQ(blocker, (std::vector<bool>{false, true}));
}

TEST_F(SceneControllerTest, TheMetaSceneOpensAfterEveryFinishedLevelFromLevelOneOn) {
  Spine s = StartAtLevel(0);
  world.Step();
  FinishLevel(s);  // level 0 done: the next level is number 1
  EXPECT_TRUE(SceneController::metaOpen);
  world.Step(2);
  EXPECT_TRUE(IsSceneLoaded("Meta"));
  SceneController::sceneManager->LoadGameplay();
  world.Step(2);

  // Traced through the blocker list: finishing level 0 opens the scene (false), going back to play
  // adds true, and finishing level 1 opens it again (false). Ending a level is what allows the
  // next opening.
  FinishLevel(s);
  EXPECT_EQ(PlayerStatistics::Level(), 2);
  EXPECT_TRUE(SceneController::metaOpen);
  EXPECT_EQ(blocker, (std::vector<bool>{false, true, false}));
}

TEST_F(SceneControllerTest, ASecondControllerReportsSceneLoadedAndRemovesItself) {
  Spine s = StartAtLevel(0);
  int sceneLoaded = 0;
  SceneController::SceneLoaded.Add(engine::EventKey{this, "loaded"}, [&] { ++sceneLoaded; });
  // The spine's controller has already taken the sceneManager slot and outlives scene changes. A
  // second one, as a reloaded gameplay scene would bring, reports SceneLoaded and must go without
  // replacing the first.
  auto* second = engine::GameObject::Create("SceneController (2)")->AddComponent<SceneController>();
  // Held as a reference that turns false on destruction, since the raw pointer cannot show that
  // the object is gone.
  engine::Ref<engine::GameObject> secondObject = second->gameObject();

  world.Step();

  EXPECT_EQ(sceneLoaded, 1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SceneController::sceneManager.get(), s.scenes);
  EXPECT_EQ(s.scenes->gameObject()->scene()->name, "DontDestroyOnLoad");
}

TEST_F(SceneControllerTest, AStartWithALeftoverSecondSceneUnloadsBuildIndexOne) {
  BuildSpine();
  // The load is requested before the controller has had its first frame. It completes during the
  // first Step, and the scene is gone after the second, so both states can be observed.
  engine::SceneManager::LoadSceneAsync("Meta");  // loaded before the controller starts
  world.Step();
  ASSERT_TRUE(IsSceneLoaded("Meta"));
  world.Step();
  EXPECT_FALSE(IsSceneLoaded("Meta"));
}

TEST_F(SceneControllerTest, TheMenuQuitReportCarriesTheSecondsSinceTheMetaSceneLastOpened) {
  Spine s = StartAtLevel(1);
  // Frames do not move this clock, so the time on the menu is exactly 90500 ms, or 90.5 seconds.
  // The same figure appears as text in the quit report.
  engine::Clock::Advance(std::chrono::milliseconds(90500));
  EXPECT_DOUBLE_EQ(s.scenes->GetTimeOnMenu(), 90.5);
  world.world().Quit();
  EXPECT_TRUE(analytics.Contains(
      "progression_quit progression01=Menu progression02=AfterLevel_1 progression03=TimeOnMenu_90.5"));
}

TEST_F(SceneControllerTest, TheMenuQuitReportCarriesZeroWhenTheMetaSceneNeverOpened) {
  Spine s = StartAtLevel(0);
  // Five minutes pass, yet the result stays zero: time is counted from the opening of the meta
  // scene, not from the start of the session. The report writes it as "0" without decimals.
  engine::Clock::Advance(std::chrono::minutes(5));
  EXPECT_EQ(s.scenes->GetTimeOnMenu(), 0.0);
  world.world().Quit();
  EXPECT_TRUE(
      analytics.Contains("progression_quit progression01=Menu progression02=AfterLevel_0 progression03=TimeOnMenu_0"));
  EXPECT_EQ(analytics.Count("TimeOnMenu_"), 1) << "reported once";
}

}  // namespace
