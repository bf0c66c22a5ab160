// The in-level window in the real gameplay scene: when its buttons show, the stages it
// announces and the tutorials it shows once, the bonus bar, and the end of a regular level: the
// polaroid, then the interstitial, after which the result window must follow whatever the ad does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/services/ads.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/mechanics/shaving_foam.h"
#include "game/mechanics/shaving_tool.h"
#include "game/services/ads_events.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;
using level_test::kOneHaircut;
using level_test::kOnTheScene;
using level_test::kShippedBonus;

// Entries of the shipped level list by their stages.
constexpr int kHaircutThenColour = 5;          // Level_05
// The value is a position in the level list and need not match the number in the level's name: 18
// is Level_16.
constexpr int kHaircutFoamShavingColour = 18;  // Level_16
constexpr int kFramesPerSecond = 60;

// An ad service with an interstitial always ready; what happens after a show is up to the test.
class ReadyAds final : public engine::AdsProvider {
 public:
  // The callback runs before Initialize returns, so a caller must be ready for it inside the call.
  // An empty callback is accepted.
  void Initialize(std::function<void()> onReady) override {
    if (onReady) onReady();
  }
  bool IsInitialized() const override { return true; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return interstitialReady; }
  // Only notes the placement. Neither `hidden` nor `displayFailed` is raised, so an interstitial
  // stays on screen until the test raises one of them itself; that is what lets the tests choose
  // how it ends.
  void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded(const std::string&) override {}
  bool interstitialReady = true;
  std::vector<std::string> shown;
};

// The helpers use ASSERT_ macros, which return from the helper alone. After a failure inside
// TapToPlay or Next the test body carries on, so later failures in the same test may only be
// consequences of the first.
class GameplayWindowTest : public GameplayTest {
 protected:
  // Taps the menu away on level number 0 and waits a frame (the buttons follow the play flag).
  void TapToPlay() {
    Tap(kOnTheScene);
    ASSERT_TRUE(GameManager::playing);
    world.Step();
  }
  // Presses next once it shows.
  void Next() {
    ASSERT_TRUE(StepUntil([this] { return Shown(window()._nextButton); })) << "no next button";
    ASSERT_TRUE(Press(window()._nextButton));
  }
  // An unset reference counts as not shown, and so does an object under a hidden parent. An
  // EXPECT_FALSE on this therefore does not prove that the object exists.
  bool ShownObject(const engine::Ref<engine::GameObject>& object) const {
    return object && object->activeInHierarchy();
  }
};

TEST_F(GameplayWindowTest, OneStageOffersThePhotoAtOnceAndSeveralOfferNextAfterTheDelayThenThePhotoForTheLast) {
  UseLevels({kOneHaircut, kHaircutThenColour});
  StartAt(0);
  EXPECT_FALSE(Shown(window()._polaroidButton)) << "not before play";
  TapToPlay();
  EXPECT_TRUE(Shown(window()._polaroidButton)) << "a single stage is the last one";
  EXPECT_FALSE(Shown(window()._nextButton));
  TakePhotoToTheResult();
  CloseResult();

  // Waits for both conditions, since the level number and the new customer need not arrive in the
  // same frame.
  ASSERT_TRUE(StepUntil([this] { return customer() && PlayerStatistics::Level() == 1; }));
  LeaveBarbershop();
  const float delay = window().waitTImeBeforeButtonApears;
  // The delay is read from the window, so the test follows a changed setting. The two steps check
  // about 0.1 s before and 0.1 s after it: the second adds 0.2 * 60 = 12 frames.
  world.Step(static_cast<int>((delay - 0.1f) * kFramesPerSecond));
  EXPECT_FALSE(Shown(window()._nextButton)) << "the first next waits";
  world.Step(static_cast<int>(0.2f * kFramesPerSecond));
  EXPECT_TRUE(Shown(window()._nextButton));
  EXPECT_FALSE(Shown(window()._polaroidButton));
  // The press takes effect within the call. The stage and the buttons are checked with no frame in
  // between, which is how the photo is shown to come without the delay.
  ASSERT_TRUE(Press(window()._nextButton));
  EXPECT_EQ(stage(), WorkType::HairColor);
  EXPECT_TRUE(Shown(window()._polaroidButton)) << "the last stage offers the photo without delay";
  EXPECT_FALSE(Shown(window()._nextButton));
}

TEST_F(GameplayWindowTest, ShavingWaitsForItsEndAndFoamMovesOnByItself) {
  UseLevels({kHaircutFoamShavingColour});
  StartAt(0);
  TapToPlay();
  Next();
  ASSERT_EQ(stage(), WorkType::Foam);
  world.Step(2 * kFramesPerSecond);
  EXPECT_FALSE(Shown(window()._nextButton)) << "foam has no button";

  // One blob of foam on the face, and the foam stage's end.
  engine::ParticleSystem* foam = ShavingFoam::_particleSystem.get();
  ASSERT_NE(foam, nullptr) << "the can made the foam when it came out";
  // One particle is enough: a living blob of foam is what holds back the next button during the
  // shaving stage.
  foam->Emit(engine::ParticleSystem::EmitParams{});
  // The end of the foam stage is signalled through this static call, and the stage changes before
  // it returns, so no frame is needed before the check.
  ShavingFoam::FinishedShavingFoam();
  EXPECT_EQ(stage(), WorkType::Shaving) << "the foam stage ended by itself";
  world.Step(2 * kFramesPerSecond);
  EXPECT_FALSE(Shown(window()._nextButton)) << "no next while foam is left";

  foam->Clear();  // the razor took the last of it
  ASSERT_TRUE(StepUntil([this] { return Shown(window()._nextButton); })) << "next once the shaving is done";
  ASSERT_TRUE(Press(window()._nextButton));
  EXPECT_EQ(stage(), WorkType::HairColor);
  EXPECT_TRUE(Shown(window()._polaroidButton));
  // Raises the end of shaving once more, now in the colour stage. A handler still registered would
  // bring up the next button on the last stage, beside the photo button.
  ShavingTool::FinishedShaving();  // the handler went when it ran
  world.Step(2);
  EXPECT_FALSE(Shown(window()._nextButton));
}

TEST_F(GameplayWindowTest, LevelsWithoutFoamDoNotStackFoamHandlersThatWouldEndSeveralStages) {
  UseLevels({kOneHaircut, kOneHaircut, kHaircutFoamShavingColour});
  StartAt(0);
  for (int level = 0; level < 2; ++level) {
    // The first level is entered from the menu by a tap, the second by leaving the barbershop,
    // because finishing a level leads back there.
    if (level == 1)
      LeaveBarbershop();
    else
      TapToPlay();
    ASSERT_TRUE(StepUntil([this] { return Shown(window()._polaroidButton); }));
    TakePhotoToTheResult();
    CloseResult();
    // The lambda takes `level` by reference and is finished before the loop moves on. After level
    // 0 it waits for number 1, after level 1 for number 2, the level with foam.
    ASSERT_TRUE(StepUntil([&] { return customer() && PlayerStatistics::Level() == level + 1; }));
  }
  LeaveBarbershop();
  Next();
  ASSERT_EQ(stage(), WorkType::Foam);
  // Each registered handler ends one stage per call. One left over from each of the two earlier
  // levels, plus the current one, would make three and carry the game from foam past shaving and
  // colour; only a single step to shaving is right.
  ShavingFoam::FinishedShavingFoam();
  EXPECT_EQ(stage(), WorkType::Shaving) << "one stage ended, not three";
}

TEST_F(GameplayWindowTest, TheRestartButtonIsThereOnlyInTheFirstStage) {
  UseLevels({kHaircutThenColour, kHaircutThenColour});
  StartAt(0);
  EXPECT_TRUE(Shown(window()._restartButton));
  TapToPlay();
  // The reference turns false once its customer is destroyed, so it can be tested after the
  // restart, when a plain pointer would dangle.
  engine::Ref<Character> before(customer());
  ASSERT_TRUE(Press(window()._restartButton));
  EXPECT_FALSE(before) << "a new customer";
  EXPECT_TRUE(Shown(window()._restartButton)) << "still the first stage";
  Next();
  EXPECT_FALSE(Shown(window()._restartButton));
  TakePhotoToTheResult();
  CloseResult();
  ASSERT_TRUE(StepUntil([this] { return customer() && PlayerStatistics::Level() == 1; }));
  EXPECT_TRUE(Shown(window()._restartButton)) << "back at the next level";
}

TEST_F(GameplayWindowTest, TheHairColourTutorialShowsOnceEverAndIsRememberedAsSoonAsItShows) {
  UseLevels({kHaircutThenColour, kHaircutThenColour});
  StartAt(0);
  TapToPlay();
  EXPECT_FALSE(ShownObject(window()._hairColorTutor));
  Next();
  ASSERT_EQ(stage(), WorkType::HairColor);
  EXPECT_TRUE(ShownObject(window()._hairColorTutor));
  // The key is checked before the tap that closes the tutorial. Storing it on closing instead
  // would show the tutorial again to a player who quit while it was up.
  EXPECT_EQ(engine::Prefs::GetInt(GameplayUI::kHairColorFirstKey), 1) << "stored while it shows: closing now keeps it";
  Tap(kOnTheScene);
  EXPECT_FALSE(ShownObject(window()._hairColorTutor)) << "a press puts it away";

  TakePhotoToTheResult();
  CloseResult();
  // The second level has the same stages on purpose: its colour stage would show the tutorial
  // again if the stored key were not respected.
  ASSERT_TRUE(StepUntil([this] { return customer() && PlayerStatistics::Level() == 1; }));
  LeaveBarbershop();
  Next();
  ASSERT_EQ(stage(), WorkType::HairColor);
  EXPECT_FALSE(ShownObject(window()._hairColorTutor)) << "never again";
}

TEST_F(GameplayWindowTest, AnInstallationThatHasSeenTheHairColourTutorialNeverShowsItAgain) {
  // Set before StartAt, so the window finds the value whenever it reads it, at its start or at the
  // colour stage.
  engine::Prefs::SetInt(GameplayUI::kHairColorFirstKey, 1);  // stored by an earlier run, maybe closed with it up
  UseLevels({kHaircutThenColour});
  StartAt(0);
  TapToPlay();
  Next();
  ASSERT_EQ(stage(), WorkType::HairColor);
  EXPECT_FALSE(ShownObject(window()._hairColorTutor));
}

TEST_F(GameplayWindowTest, TheBonusTutorialComesOnAHaircutBonusLevelAndWaitsASecondForItsPress) {
  // Positions count from 0 and displayed numbers from 1, so position 4 is level 5. No UseLevels
  // here: the test needs the bonus level where the full list has it.
  StartAt(4);  // displayed 5
  ASSERT_TRUE(level().IsBonusLevel());
  EXPECT_TRUE(ShownObject(window()._bonusLvlTutor));
  EXPECT_TRUE(window()._bonusLvlReminder->activeSelf());
  LeaveBarbershop();  // before a bonus level it goes straight back to play by itself
  EXPECT_TRUE(ShownObject(window()._bonusLvlTutor)) << "the way out of the barbershop does not count";
  // The first tap comes about half a second after leaving and must be ignored, the second about a
  // second later and must count. The second is timed from the return to play, not from when the
  // tutorial appeared.
  world.Step(kFramesPerSecond / 2);
  Tap(kOnTheScene);
  EXPECT_TRUE(ShownObject(window()._bonusLvlTutor)) << "presses count only after a second";
  world.Step(kFramesPerSecond);
  Tap(kOnTheScene);
  EXPECT_FALSE(ShownObject(window()._bonusLvlTutor));
}

TEST_F(GameplayWindowTest, NoBonusTutorialNorReminderOnAHairExtensionBonusLevel) {
  StartAt(9);  // displayed 10
  // Confirms that the level is a bonus level; otherwise the missing tutorial and reminder could
  // simply mean a regular level was loaded.
  ASSERT_TRUE(level().IsBonusLevel());
  world.Step(5);
  EXPECT_FALSE(ShownObject(window()._bonusLvlTutor));
  EXPECT_FALSE(window()._bonusLvlReminder->activeSelf()) << "the reminder is off on multiples of 10";
}

TEST_F(GameplayWindowTest, BonusBarStarsAreOnlyEverAddedDuringALevel) {
  UseLevels({kOneHaircut, kShippedBonus});
  StartAt(1);
  GameplayUI& w = window();
  // Called directly to put up the bonus bar without playing the level to that stage.
  w.SetupVisual(WorkType::Vacuum);
  ASSERT_TRUE(w._bonusLvlSlider);
  EXPECT_TRUE(ShownObject(w._bonusLvlProgressBar));
  auto lit = [&] {
    int n = 0;
    // Each active star adds 1, as true converts to 1. activeSelf looks at the star's own flag, so
    // a hidden parent does not change the count.
    for (const auto& star : w._bonusLvlEnableStars) n += star->activeSelf();
    return n;
  };
  // The stars light within the call, while the bar takes _timeForSliderChange to arrive. The third
  // star's threshold lies above 0.75 and no higher than 0.95.
  w.UpdateBonusProgressBar(0.75f);
  EXPECT_EQ(lit(), 2);
  w.UpdateBonusProgressBar(0.95f);
  EXPECT_EQ(lit(), 3);
  w.UpdateBonusProgressBar(0.2f);
  EXPECT_EQ(lit(), 3) << "a lower score takes none back";
  world.StepSeconds(w._timeForSliderChange + 0.1f);
  EXPECT_NEAR(w._bonusLvlSlider->value(), 0.2f, 1e-3f) << "the bar itself follows";
}

TEST_F(GameplayWindowTest, ThePhotoShowsTheFinishedHeadForItsTimeAndTheOrderWasPictured) {
  // With a fill rate of 0 no interstitial is available, so the path from the photo to the result
  // can be checked without an ad in between.
  engine::Services::SetAds(engine::LocalAdsProvider::Create({.fillRate = 0.0f}));  // no interstitial to show
  StartAt(0);
  TapToPlay();
  EXPECT_TRUE(window().GetOrderSprite()) << "the order picture";
  ASSERT_TRUE(Press(window()._polaroidButton));
  // `inter` is down while the photo is up and must be back at true once the result is open.
  EXPECT_FALSE(GameplayUI::inter);
  EXPECT_TRUE(ShownObject(window()._holderPolaroid));
  EXPECT_TRUE(window()._polaroidContainer->sprite) << "the photo";
  // Stops 0.2 s short of the photo's time; the StepUntil below then has one second for the
  // remainder and the opening of the result.
  world.StepSeconds(window()._waitTime - 0.2f);
  EXPECT_TRUE(level().character) << "the level waits for the photo";
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }, 1.0f)) << "no interstitial: the result follows";
  EXPECT_TRUE(GameplayUI::inter);
  EXPECT_TRUE(result()._OrderContainer->sprite) << "the result has both pictures";
  EXPECT_TRUE(result()._ResultContainer->sprite);
}

class InterstitialAfterThePhotoTest : public GameplayWindowTest {
 protected:
  // Members are initialised before this body runs, so `ads` already holds its provider although it
  // is declared further down. The fixture keeps its own pointer to raise the ad's events later.
  InterstitialAfterThePhotoTest() { engine::Services::SetAds(ads); }
  // Takes the photo and runs until the level has ended; the interstitial is then on screen.
  void PhotoAndInterstitial() {
    StartAt(0);
    TapToPlay();
    ASSERT_TRUE(Press(window()._polaroidButton));
    // The window hiding marks the end of the level. The limit is the photo's time plus one second,
    // so a level that does not end fails here instead of hanging.
    ASSERT_TRUE(StepUntil([this] { return !Shown(window()); }, window()._waitTime + 1.0f));
    ASSERT_EQ(ads->shown, (std::vector<std::string>{GameplayUI::kPhotoPlacement}));
    EXPECT_FALSE(AdsEvents::canShow);
    world.Step(10);
    EXPECT_FALSE(Shown(result())) << "the result waits for the interstitial";
  }
  std::shared_ptr<ReadyAds> ads = std::make_shared<ReadyAds>();
};

TEST_F(InterstitialAfterThePhotoTest, ItsDismissalOpensTheResultAndTheReportsAreSent) {
  PhotoAndInterstitial();
  // Plays the part of the ad service reporting that the player closed the ad.
  ads->interstitial.hidden(GameplayUI::kPhotoPlacement);
  world.Step(3);
  EXPECT_TRUE(Shown(result()));
  // One interstitial produces three reports. Contains looks for a fragment, so whatever follows
  // `result` in the line, such as the connection, is left unchecked.
  for (const char* report : {"video_ads_available ad_type=interstitial placement=before_matching_screen result=success",
                             "video_ads_started ad_type=interstitial placement=before_matching_screen result=start",
                             "video_ads_watch ad_type=interstitial placement=before_matching_screen result=watched"})
    EXPECT_TRUE(analytics.Contains(report)) << report;
}

TEST_F(InterstitialAfterThePhotoTest, OneThatFailsToDisplayStillLetsTheResultFollow) {
  PhotoAndInterstitial();
  // Only this event is raised, without `hidden`. A flow that listened to the dismissal alone would
  // leave the result closed here until the time limit.
  ads->interstitial.displayFailed(GameplayUI::kPhotoPlacement, engine::ad_error::kDisplayFailed);
  world.Step(3);
  EXPECT_TRUE(Shown(result())) << "a failed display sends no dismissal";
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(InterstitialAfterThePhotoTest, OneThatNeverEndsGivesWayAfterTheTimeLimit) {
  PhotoAndInterstitial();
  const float limit = window()._interstitialTimeLimit;
  // The helper has already run ten frames with the ad up, so this check falls roughly 0.8 s before
  // the limit and the next one about 0.7 s after it.
  world.StepSeconds(limit - 1.0f);
  EXPECT_FALSE(Shown(result()));
  world.StepSeconds(1.5f);
  EXPECT_TRUE(Shown(result()));
  EXPECT_TRUE(world.log().Contains("did not end within"));
  // A dismissal arriving after the limit must not close the result or go through the ending a
  // second time.
  ads->interstitial.hidden(GameplayUI::kPhotoPlacement);  // late: changes nothing
  world.Step(2);
  EXPECT_TRUE(Shown(result()));
}

TEST_F(InterstitialAfterThePhotoTest, TheRestartShowsOneWithoutWaitingForIt) {
  StartAt(0);
  TapToPlay();
  engine::Ref<Character> before(customer());
  ASSERT_TRUE(Press(window()._restartButton));
  EXPECT_EQ(ads->shown, (std::vector<std::string>{GameplayUI::kRestartPlacement}));
  EXPECT_FALSE(before) << "the retry happens at once";
  // No ad event has been raised, yet the flag is still true: unlike the photo, the restart does
  // not hold the game for its interstitial.
  EXPECT_TRUE(GameplayUI::inter);
}

}  // namespace
