// The barbershop's main window: its caption, the way back to play (at once before a bonus level),
// the first-purchase hint, the wheel's button and bindings that never double.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/core/scene.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/framework/scene_controller.h"
#include "game/game_setup.h"
#include "game/meta/whindow_wheel.h"
#include "tests/game/meta/meta_fixture.h"

namespace {

using meta_test::MetaTest;

// Loads the real barbershop scene and checks what its main window shows, binds and remembers,
// finding objects by name and clicking them through the fixture. Most tests load the scene
// directly with OpenBarbershop; the bonus one goes through a SceneController, since it watches
// that class's open flag and unload event. Stored preferences and player statistics outlive a
// reload within a test, so opening the barbershop again stands for a later visit. A scene has to
// be open before the window or its caption is asked for, as both lookups are dereferenced at once.
class MainWindowTest : public MetaTest {
 protected:
  std::string Caption() { return Component<engine::Text>("CaptionText")->text; }
  WindowMain& main() { return *dynamic_cast<WindowMain*>(windows().Find(Windows::Main)); }
  // Opens the barbershop the way a level start does, through the persistent scene controller.
  void OpenThroughTheSceneController(int levelNumber) {
    auto* controller = engine::GameObject::Create("SceneController")->AddComponent<SceneController>();
    world.Step();
    PlayerStatistics::Level(levelNumber);
    controller->LoadMeta();
  }
};

TEST_F(MainWindowTest, TheCaptionCountsRegularLevelsOnly) {
  // The shipped list has bonus entries at 4 and 9.
  struct Case {
    int level;
    const char* caption;
  };
  // Level numbers count from zero and the caption from one, less the bonus entries passed. Number
  // 1 is the second entry, so 2; number 5 is the sixth with one bonus before it, so 5; number 12
  // is the thirteenth with two, so 11.
  for (const Case& c : {Case{1, "Level 2"}, Case{5, "Level 5"}, Case{12, "Level 11"}}) {
    SCOPED_TRACE(c.level);
    OpenBarbershop(c.level);
    EXPECT_EQ(Caption(), c.caption);
  }
}

TEST_F(MainWindowTest, BeforeABonusLevelItSaysSoAndGoesStraightBackToPlay) {
  std::string captionWhenLeaving;
  // The caption is copied while the unload event is being raised, because the scene and its text
  // are gone by the time the test can look again.
  SceneController::MetaUnloaded.Add(engine::EventKey{this, "caption"},
                                    [&] { captionWhenLeaving = Component<engine::Text>("CaptionText")->text; });
  OpenThroughTheSceneController(4);
  ASSERT_TRUE(StepUntil([] { return !SceneController::metaOpen; }));
  EXPECT_EQ(captionWhenLeaving, "Bonus level");
  world.Step(2);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(SceneController::kMetaSceneName), nullptr);
  EXPECT_EQ(engine::Prefs::GetInt(WindowMain::metaFirstKey), 0) << "the hint waits for a visit the player sees";
}

TEST_F(MainWindowTest, AFirstVisitWithEnoughMoneyShowsTheHintInPlaceOfPlayUntilItIsFollowed) {
  OpenBarbershop(1, 149);
  EXPECT_FALSE(Shown("MetaTutorial")) << "not below the first furnishing's price";
  EXPECT_TRUE(Shown("PlayButton"));

  // The first opening left the hint unshown and its key unset, so this second one still counts as
  // the first visit with enough money.
  OpenBarbershop(1, 150);
  EXPECT_TRUE(Shown("MetaTutorial"));
  EXPECT_FALSE(Shown("PlayButton"));
  EXPECT_FALSE(Shown("PlayButtonCaption"));
  EXPECT_EQ(engine::Prefs::GetInt(WindowMain::metaFirstKey), 1);

  ASSERT_TRUE(Press("HintBuildButton"));
  EXPECT_TRUE(Shown("UpgradeHolder"));
  EXPECT_EQ(engine::Prefs::GetInt(WindowUpgrade::upgradeFirstKey), 0) << "armed, then shown by the upgrade window";
  ASSERT_TRUE(Press("UpgradeExit"));
  EXPECT_FALSE(Shown("MetaTutorial"));
  EXPECT_TRUE(Shown("PlayButton")) << "the play button is back";
  EXPECT_TRUE(Shown("PlayButtonCaption"));

  // 500 is well above the 150 that brought the hint up, so it is the stored key and not the price
  // that keeps it away.
  OpenBarbershop(1, 500);
  EXPECT_FALSE(Shown("MetaTutorial")) << "at most once";
}

TEST_F(MainWindowTest, TheWheelsButtonWaitsForTheWheelToHaveBeenShownAfterALevel) {
  for (const int wheelShown : {0, 1}) {
    SCOPED_TRACE(wheelShown);
    engine::Prefs::SetInt(WindowMain::wheelIsActiveKey, wheelShown);
    OpenBarbershop();
    EXPECT_EQ(Shown("WheelButton"), wheelShown == 1);
    if (wheelShown == 1) {
      ASSERT_TRUE(Press("WheelButton"));
      EXPECT_TRUE(Shown("WheelHolder"));
      EXPECT_TRUE(Shown(WhindowWheel::kWheelTemplate)) << "the wheel in its window";
      ASSERT_TRUE(Press("WheelExit"));
      EXPECT_TRUE(Shown("MainHolder"));
    }
  }
}

TEST_F(MainWindowTest, ShowingAndHidingTheWindowManyTimesLeavesEachButtonOneAction) {
  OpenBarbershop(1, 150);
  for (int i = 0; i < 5; ++i) {
    windows().Show(Windows::Main, false);
    windows().Show(Windows::Main, false);  // shown twice in a row
    windows().Hide(Windows::Main);
  }
  windows().Show(Windows::Main, false);
  WindowMain& w = main();
  const engine::Ref<engine::Button> buttons[] = {w._play, w._goToShop, w._goToUpgrade, w._tutorialUpgrade,
                                                 w._goToWheel};
  // Besides the window's action, a button's click sound (ButtonSound) listens from the button's
  // first showing for its whole life; only the window's own action comes and goes.
  constexpr size_t kClickSound = 1;
  std::vector<size_t> shown;
  // Counted while the window is shown, to be compared with the same buttons once it is hidden. A
  // button with its click sound gives 2 here and 1 hidden.
  for (const auto& button : buttons) shown.push_back(button->onClick.Count());
  windows().Hide(Windows::Main);
  for (size_t i = 0; i < std::size(buttons); ++i) {
    const size_t hidden = buttons[i]->onClick.Count();
    // The difference catches an action bound twice by the repeated Show, and the bound below
    // catches one left behind by Hide. That bound is not an equality because a button that has not
    // yet been shown has no click sound and counts 0.
    EXPECT_EQ(shown[i], hidden + 1) << buttons[i]->gameObject()->name();
    EXPECT_LE(hidden, kClickSound) << buttons[i]->gameObject()->name() << " while hidden";
  }
}

TEST_F(MainWindowTest, WindowsSwitchExactlyOrAdditively) {
  OpenBarbershop();
  windows().Show(Windows::Collection, false);
  EXPECT_TRUE(Shown("CollectionHolder"));
  EXPECT_FALSE(Shown("MainHolder"));
  EXPECT_EQ(main().state, WindowStates::disabled);
  // The second argument decides: false above closed the main window when the collection opened,
  // true leaves the collection standing beside it.
  windows().Show(Windows::Main, true);
  EXPECT_TRUE(Shown("CollectionHolder")) << "additive leaves the others";
  EXPECT_TRUE(Shown("MainHolder"));
  windows().Hide(Windows::Collection);
  EXPECT_FALSE(Shown("CollectionHolder"));
  EXPECT_EQ(main().state, WindowStates::enabled);
}

}  // namespace
