// The result window as the scene builds it, opened the way the level runner opens it: what it
// shows and pays, the score bar and stars, the accessory, and the way out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/graphics/render_texture.h"
#include "engine/services/ads.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/game_setup.h"
#include "game/level/level_result.h"
#include "game/mechanics/evaluate.h"
#include "game/scenes/interface_effects_builder.h"
#include "game/scenes/result_window_builder.h"
#include "game/scenes/ui_content.h"
#include "game/services/ads_events.h"
#include "game/ui/interface_points.h"
#include "game/ui/money_animator.h"
#include "game/ui/result_ui.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/support/test_world.h"

namespace {

// Rewarded ads that are always ready; the test plays their outcome.
class RewardedAds final : public engine::AdsProvider {
 public:
  // Reports readiness at once. The check matters because calling an empty std::function throws.
  void Initialize(std::function<void()> onReady) override {
    if (onReady) onReady();
  }
  bool IsInitialized() const override { return true; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return true; }
  // Only records the request. No reward or dismissal follows by itself; the tests raise those
  // through AdsEvents, in the order they want to examine.
  void ShowRewarded(const std::string& placement) override { shown.push_back(placement); }
  std::vector<std::string> shown;
};

// Each test gets a window built by the real scene builders, with real game data and a fake ad
// provider. Much of the state the window reads is static, such as the level, the stake, the score
// and the bonus flag, so the tests set it through Open before the window is shown.
class ResultWindowTest : public ::testing::Test {
 protected:
  ResultWindowTest() {
    engine::Screen::Set(1080, 1920);
    // Done in the constructor body, after the world member has reset the services; set any
    // earlier, the fake would be lost.
    engine::Services::SetAds(ads);
    game::RegisterGame();
    auto data = GameData::Load();
    // A fatal assertion cannot be used in a constructor, so a failed load is only recorded here
    // and the data is used only if it loaded.
    if (!data) ADD_FAILURE() << data.error();
    if (data) GameData::Use(std::move(data.value()));
    {
      // The scope closes before the first step, so the window's components start with the whole
      // tree built and wired.
      engine::BuildScope scope;
      engine::Canvas* canvas = scenes::CreateScreenCanvas("Windows", 0);
      effects = scenes::BuildInterfaceEffects(0);
      window = scenes::BuildResultWindow(canvas->transform(), effects, engine::RenderTexture::Create(8, 8));
    }
    world.Step();
    // Starts the window hidden, so that Open goes through the same showing as in the game.
    window->Initialization(QUELM::UI::WindowData::State::Disable);
  }

  // Opens the window for a finished level as the runner does: stars added, then Show, the
  // result animation, the stake.
  void Open(int levelNumber, int stake, float score, bool bonus = false) {
    PlayerStatistics::Level(levelNumber);
    LevelResultData::isBonusLvl = bonus;
    LevelResultData::MoneyAtStake = stake;
    Evaluate::score = score;
    // The stars are computed from the values set just above, so this must come after them. It also
    // comes before Show: the accessory display later counts up from the total without these stars.
    PlayerStatistics::AddStars(LevelResultData::earnedStars());
    // The second callback runs when the window closes by itself; the tests count its calls to see
    // that it closes exactly once.
    window->Show(nullptr, [this] { ++closed; });
    window->startResultAnim();
    window->SetMoneyAtStake(stake);
    world.Step(2);
  }
  // Returns whether the click was accepted. An empty reference counts as a refused click, so a
  // button that is gone and one that is blocked look the same to the tests. The two frames let the
  // click take effect.
  bool Press(const engine::Ref<engine::Button>& button) {
    const bool clicked = button && button->Click();
    world.Step(2);
    return clicked;
  }
  // Regular and bonus results have separate buttons, picked by the static bonus flag, so ask for
  // the button only after Open has set it.
  const engine::Ref<engine::Button>& Offer() const {
    return LevelResultData::isBonusLvl ? window->_bonusLvlButtonNext : window->goToInstruments;
  }
  const engine::Ref<engine::Button>& NoThanks() const {
    return LevelResultData::isBonusLvl ? window->_noThxBonus : window->_noThx;
  }
  // The rewarded ad of the offer is watched to its end.
  void WatchTheAd() {
    ASSERT_TRUE(Press(Offer()));
    // The reward must come before the dismissal, because the window stops listening once the ad is
    // dismissed. A failed assertion above leaves only this helper, not the test that called it.
    AdsEvents::GetReward();
    AdsEvents::RewardDismissed();
    world.Step();
  }
  void CloseAndReset() {
    window->Hide();
    world.Step();
    // Empties the balance, so the next case can compare it directly with its own payment.
    PlayerStatistics::Money(0);
  }
  // Gives an empty string when there is no text at all, so a missing label fails a comparison
  // instead of crashing the test.
  std::string Shown(const std::vector<engine::Ref<engine::Text>>& texts) const {
    return texts.empty() || !texts.front() ? std::string() : texts.front()->text;
  }

  std::shared_ptr<RewardedAds> ads = std::make_shared<RewardedAds>();
  testing_support::TestWorld world;
  analytics_test::AnalyticsLines analytics;  // after the world, which resets the ports
  scenes::InterfaceEffects effects;
  ResultUI* window = nullptr;
  int closed = 0;
};

TEST_F(ResultWindowTest, TheMoneyShownIsTheMoneyPaidWithOrWithoutTheRewardedOffer) {
  struct Case {
    const char* name;
    int level, stake;
    float score;
    bool bonus;
    const char *shown, *extra;
    int noThanks, rewarded;
  };
  // Without the ad the sum shown is paid. The ad makes it three times as much on a regular level,
  // 20 + 40 = 60, and five times on a bonus level, 40 + 160 = 200. On the first level the 450 goes
  // through the two-star share, and 337.5 is cut to 337.
  const Case cases[] = {
      // The money rule pays a half of the stake for one star and three quarters for two.
      {"one star on a stake of 40", 5, 40, 0.5f, false, "20", "+40", 20, 60},
      {"two stars on a stake of 40", 5, 40, 0.8f, false, "30", "+60", 30, 90},
      {"the first level pays 150 whatever it scored", 0, 40, 0.8f, false, "150", "+300", 150, 337},  // 0.75 x 450
      {"a bonus level multiplies by five", 4, 40, 0.95f, true, "40", "+160", 40, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.level, c.stake, c.score, c.bonus);
    EXPECT_EQ(Shown(window->_textToSetEarnedMoney), c.shown);
    // The second label belongs to the bonus layout, the first to the regular one.
    EXPECT_EQ(c.bonus ? window->_textToSetEarnedMoneyWplus[1]->text : window->_textToSetEarnedMoneyWplus[0]->text,
              c.extra);
    ASSERT_TRUE(Press(NoThanks()));
    EXPECT_EQ(PlayerStatistics::Money(), c.noThanks);
    CloseAndReset();

    // The same result is opened again to take the other way out, since one choice closes both
    // buttons.
    Open(c.level, c.stake, c.score, c.bonus);
    WatchTheAd();
    EXPECT_EQ(PlayerStatistics::Money(), c.rewarded);
    CloseAndReset();
  }
}

TEST_F(ResultWindowTest, AGrantedRewardPaysOnceAndTheNextResultPaysAgainJustOnce) {
  Open(5, 40, 0.5f);
  WatchTheAd();
  ASSERT_EQ(PlayerStatistics::Money(), 60);
  EXPECT_FALSE(Press(NoThanks())) << "no thanks is gone";
  EXPECT_FALSE(Press(Offer())) << "and the offer with it";
  AdsEvents::GetReward();  // a reward meant for some other screen
  EXPECT_EQ(PlayerStatistics::Money(), 60);
  EXPECT_EQ(ads->shown.size(), 1u);
  EXPECT_EQ(analytics.Count("video_ads_watch ad_type=rewarded placement=x3_money_for_level result=watched"), 1);

  // The balance is not reset here. One star on a stake of 40 pays 20, so 60 becomes 80; a listener
  // left over from the first result would push it higher.
  window->Hide();
  world.Step();
  Open(6, 40, 0.5f);
  ASSERT_TRUE(Press(NoThanks()));
  EXPECT_EQ(PlayerStatistics::Money(), 80);
  EXPECT_FALSE(Press(Offer())) << "no thanks closes the offer too: it would pay the level again";
  EXPECT_FALSE(Press(NoThanks()));
  EXPECT_EQ(PlayerStatistics::Money(), 80);
}

TEST_F(ResultWindowTest, AClosedAdGrantsNothingAndLeavesTheOfferOpen) {
  Open(5, 40, 0.5f);
  ASSERT_TRUE(Press(Offer()));
  // Dismissed with no reward before it, which the window must treat as a cancelled video.
  AdsEvents::RewardDismissed();
  AdsEvents::GetReward();  // after its dismissal the window no longer listens
  EXPECT_EQ(PlayerStatistics::Money(), 0);
  EXPECT_TRUE(analytics.Contains("video_ads_watch ad_type=rewarded placement=x3_money_for_level result=canceled"));
  // Goes through the same offer again without reopening the window. The total of 60 shows that the
  // reward sent after the dismissal was not kept and added.
  WatchTheAd();
  EXPECT_EQ(PlayerStatistics::Money(), 60) << "tried again";
}

// The offer's failure paths through the local ad provider and the advertising component: no
// fill, a video that fails to display and one closed before its reward pay nothing and leave the
// offer open; only a video actually shown is reported.
TEST_F(ResultWindowTest, AVideoNeverFilledNeverShownOrClosedEarlyPaysNothingAndTheOfferStaysOpen) {
  struct Case {
    const char* name;
    engine::LocalAdsSettings settings;
    // Decides what the report must hold: a started line and one cancelled line, or neither.
    bool shown;  // reported as shown
  };
  const Case cases[] = {
      {"no fill", {.fillRate = 0.0f, .loadDelaySeconds = 0.1f}, false},
      {"failed to display", {.loadDelaySeconds = 0.1f, .displayFailureRate = 1.0f}, true},
      {"closed before its reward", {.loadDelaySeconds = 0.1f, .earlyCloseRate = 1.0f}, true},
      {"a slow load not done yet", {.loadDelaySeconds = 30.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the place of the fixture's fake, so loading, showing and closing run through the
    // provider with this case's settings.
    engine::Services::SetAds(engine::LocalAdsProvider::Create(c.settings));
    engine::GameObject* component = engine::GameObject::Create("AdsEvents");
    component->AddComponent<AdsEvents>();
    // Long enough for a load of 0.1 s and far too short for one of 30 s, which is what separates
    // the last case from the others.
    world.StepSeconds(1.0f);
    // Cleared after the loading, so the counts below cover only this case's press.
    analytics.Clear();
    Open(5, 40, 0.5f);
    // Without a ready video the offer cannot be pressed, or pressing it does nothing.
    const bool pressed = Press(Offer());
    // A refused press is allowed where no video is expected, so the result is checked only for the
    // other cases.
    if (c.shown) EXPECT_TRUE(pressed);
    world.StepSeconds(1.0f);
    EXPECT_EQ(PlayerStatistics::Money(), 0);
    EXPECT_EQ(analytics.Contains("video_ads_started ad_type=rewarded placement=x3_money_for_level"), c.shown);
    EXPECT_EQ(analytics.Count("result=canceled"), c.shown ? 1 : 0);
    EXPECT_EQ(analytics.Count("result=watched"), 0);
    EXPECT_TRUE(Offer()->gameObject()->activeInHierarchy()) << "the offer stays";
    CloseAndReset();
    // The component is removed and a frame run, so two of them never handle the same ad events in
    // the next case.
    engine::Destroy(component);
    world.Step();
  }
}

TEST_F(ResultWindowTest, TheCoinsStartFromTheNoThanksButton) {
  glm::vec3 from(0.0f);
  PlayerStatistics::MoneyUpdated.Add(engine::EventKey{this, "coins"}, [&](int, glm::vec3 at) { from = at; });
  Open(5, 40, 0.8f);
  ASSERT_TRUE(Press(NoThanks()));
  // Uses the depth and camera of the effects, because the coins are placed in that camera's world
  // and not in the canvas.
  const glm::vec3 expected = interface_points::WorldPointOf(*window->_noThx->gameObject()->rectTransform(),
                                                            *effects.camera, ResultUI::kEffectsDepth);
  EXPECT_EQ(from, expected);
  // Independent of the helper used for the expected point. It also fails if no event came, since
  // the point starts at zero.
  EXPECT_LT(from.y, 0.0f) << "the button is in the lower half";
}

TEST_F(ResultWindowTest, TheScoreBarFillsToTheScoreInWholePercentsAndTheStarsFollowTheRule) {
  std::vector<std::string> percents;
  Open(5, 40, 0.874f);
  // The text is kept on every frame, because a decimal point could show up only while the bar is
  // moving.
  for (int frame = 0; frame < 120; ++frame) {
    percents.push_back(window->_score->text);
    world.Step();
  }
  // The label cuts 87.4 to a whole percent, while the bar and its fill keep the full 0.874.
  EXPECT_EQ(window->_score->text, "87%");
  EXPECT_NEAR(window->_fillBar->value(), 0.874f, 1e-4f);
  EXPECT_NEAR(window->_progressBar->fillAmount(), 0.874f, 1e-4f) << "the fill follows the bar";
  for (const std::string& p : percents) EXPECT_EQ(p.find('.'), std::string::npos) << p;
  EXPECT_EQ(window->_numStars->text, "+2");
  EXPECT_TRUE(window->stars[0]->activeSelf());
  EXPECT_TRUE(window->stars[1]->activeSelf());
  EXPECT_FALSE(window->stars[2]->activeSelf());
  EXPECT_NEAR(window->stars[1]->transform()->localScale().x, 1.0f, 1e-3f) << "popped in";
}

// Each threshold is checked from both sides: 0.5 wins and 0.49 loses on a regular level, 0.33 wins
// and 0.32 loses on a bonus one. The progress field holds the score as a whole percent.
TEST_F(ResultWindowTest, TheLevelFinishReportCallsAWinFromHalfOnRegularLevelsAndFromAThirdOnBonusOnes) {
  struct Case {
    float score;
    bool bonus;
    const char* report;
  };
  for (const Case c : {Case{0.5f, false,
                            "level_name=LevelRegular_5 level_count=5 level_diff=standart level_loop=5 "
                            "level_random=false result=win time=0 progress=50"},
                       Case{0.49f, false, "result=lose time=0 progress=49"},
                       Case{0.33f, true,
                            "level_name=LevelBonus_5 level_count=5 level_diff=standart level_loop=5 "
                            "level_random=false result=win time=0 progress=33"},
                       Case{0.32f, true, "result=lose time=0 progress=32"}}) {
    SCOPED_TRACE(c.report);
    // Both records are emptied, so a line from the previous case cannot satisfy this one.
    world.log().Clear();
    analytics.Clear();
    Open(5, 40, c.score, c.bonus);
    EXPECT_TRUE(analytics.Contains(c.report));
    EXPECT_TRUE(world.log().Contains(c.bonus ? "timeb 0" : "time 0"));
    window->Hide();
    world.Step();
  }
}

TEST_F(ResultWindowTest, TheLevelsStarsFillTheAccessoryAndAFullOneIsUnlocked) {
  int opened = 0;
  ResultUI::OnInstrumentOpened.Add(engine::EventKey{this, "opened"}, [&] { ++opened; });
  const auto accessory = GameData::GetAccessories().GetCurAccessory();
  ASSERT_TRUE(accessory);
  const int needed = accessory->starsToUnlock;
  // Open adds two stars for a score of 0.8, which brings the total exactly to the number needed.
  PlayerStatistics::TotalStars(needed - 2);
  Open(5, 40, 0.8f);  // two stars: exactly enough
  EXPECT_FALSE(window->fillRoot->activeSelf()) << "after the money choice";
  ASSERT_TRUE(Press(NoThanks()));
  EXPECT_TRUE(window->fillRoot->activeSelf());
  // The display starts from the total before this level, although the stars were already added
  // when the window opened.
  EXPECT_EQ(window->fillAmountText->text, std::to_string(needed - 2) + "/" + std::to_string(needed));
  // Waits for the window's own delay and fill time plus a margin, so the test follows the fields
  // if they are changed.
  world.StepSeconds(window->delayAfterMatchingFinishedBeforeFill + window->fillAmountDuration + 0.2f);
  EXPECT_EQ(window->fillAmountText->text, std::to_string(needed) + "/" + std::to_string(needed));
  EXPECT_FLOAT_EQ(window->resultSprite->fillAmount(), 1.0f);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(window->_unlockRoot->activeSelf());
  EXPECT_FALSE(window->_moneyHolder->activeSelf());
  // Unlocking also makes the accessory the current one, with no further press.
  EXPECT_EQ(PlayerStatistics::CurAccessory(), accessory->accessoryObject);
}

TEST_F(ResultWindowTest, LeavingHurriesTheRunningAnimationsAndClosesTheWindowOnceTheyAreDone) {
  Open(5, 40, 0.8f);
  ASSERT_TRUE(Press(NoThanks()));
  // A precondition: without a running animation there would be nothing to hurry or wait for.
  ASSERT_TRUE(MoneyAnimator::isRun) << "the counter counts up";
  ASSERT_TRUE(Press(window->finishButton));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), window->_animationSpeed);
  EXPECT_EQ(closed, 0);
  // The frame limit turns a window that never closes into a failed check instead of an endless
  // loop.
  for (int frame = 0; frame < 600 && closed == 0; ++frame) world.Step();
  EXPECT_EQ(closed, 1) << "no wheel, chest or chest room due: the window closes";
  EXPECT_FALSE(MoneyAnimator::isRun);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The time scale is global. If the window were hidden in the middle of the hurry without restoring
// it, everything after it would keep running at the wrong speed.
TEST_F(ResultWindowTest, AWindowClosedWhileItHurriesPutsTheTimeScaleBack) {
  Open(5, 40, 0.8f);
  ASSERT_TRUE(Press(NoThanks()));
  ASSERT_TRUE(Press(window->finishButton));
  ASSERT_NE(engine::Time::timeScale(), 1.0f);
  window->Hide();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The zero-based level decides by its remainder after division by three: 2 brings the wheel (2, 5,
// 8, 11) and 0 the single chest (0, 3, 6). The chest room depends on the keys alone and needs
// three.
TEST_F(ResultWindowTest, TheRewardsComeByTheLevelNumberAndTheKeysAndAWindowWithoutTheirScreensGoesOn) {
  for (int level : {2, 5, 8, 11}) EXPECT_TRUE(ResultUI::WheelIsDue(level)) << level;
  for (int level : {0, 1, 3, 4, 6}) EXPECT_FALSE(ResultUI::WheelIsDue(level)) << level;
  for (int level : {0, 3, 6}) EXPECT_TRUE(ResultUI::OneChestIsDue(level)) << level;
  for (int level : {1, 2, 4}) EXPECT_FALSE(ResultUI::OneChestIsDue(level)) << level;
  PlayerStatistics::Keys(2);
  EXPECT_FALSE(ResultUI::ChestRoomIsDue());
  PlayerStatistics::Keys(3);
  EXPECT_TRUE(ResultUI::ChestRoomIsDue());

  // The three keys set above are still held, which is why the chest room is due together with the
  // chest of level 3.
  Open(3, 40, 0.8f);  // the single chest and the chest room are due
  ASSERT_TRUE(Press(NoThanks()));
  ASSERT_TRUE(Press(window->finishButton));
  for (int frame = 0; frame < 600 && closed == 0; ++frame) world.Step();
  EXPECT_EQ(closed, 1) << "built without the reward screens, the window goes on as if none were due";
}

// A refill gives three keys, and only when none are left. The window adds up the keys it has
// given, 3 and then 6, and at 6 it gives no more, even with no keys left.
TEST_F(ResultWindowTest, TheChestRoomRefillsKeysTwiceAtMost) {
  Open(5, 40, 0.8f);
  PlayerStatistics::Keys(0);
  window->MoreKeys();
  EXPECT_EQ(PlayerStatistics::Keys(), 3);
  EXPECT_EQ(window->_gotKeys, 3);
  window->MoreKeys();
  EXPECT_EQ(PlayerStatistics::Keys(), 3) << "only when the keys are used up";
  PlayerStatistics::Keys(0);
  window->MoreKeys();
  EXPECT_EQ(window->_gotKeys, 6);
  PlayerStatistics::Keys(0);
  window->MoreKeys();
  EXPECT_EQ(PlayerStatistics::Keys(), 0) << "two refills, nine chests";
}

}  // namespace
