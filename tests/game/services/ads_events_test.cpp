// The advertising component: consent on first start, loading with back-off per kind, reloads
// after a display failure or a close, the keeper, the cool-down, the order of the game's ad
// events and the level timer's seconds below a minute.
#include "game/services/ads_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/services/consent_dialog.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "game/config/player_statistics.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/support/test_world.h"

namespace {

// Runs frames until done holds or `seconds` of game time have passed.
bool StepUntil(testing_support::TestWorld& world, const std::function<bool()>& done, float seconds) {
  // The condition is tested before the time, so one that already holds returns true without
  // running a frame. The limit is in game time, whereas the request times noted below are
  // unscaled.
  const double until = engine::Time::time() + seconds;
  while (!done()) {
    if (engine::Time::time() > until) return false;
    world.Step();
  }
  return true;
}

// An ad provider the test drives: it notes when each kind was asked to load and raises what the
// test tells it to.
class ScriptedProvider final : public engine::AdsProvider {
 public:
  std::vector<double> interstitialLoads, rewardedLoads;  // unscaled seconds of each request
  bool rewardedReady = false;
  // Kept instead of called, so that a test decides when the SDK reports ready.
  std::function<void()> onReady;
  std::vector<std::string> testDevices;
  // Empty until consent is first set, which keeps "never told" apart from a refusal.
  std::optional<bool> consent;
  // Consent applies by default, so the dialog shows unless a test changes this before Start().
  engine::AdsSdkConfiguration config{engine::ConsentDialogState::Applies};

  void Initialize(std::function<void()> ready) override { onReady = std::move(ready); }
  bool IsInitialized() const override { return true; }
  engine::AdsSdkConfiguration configuration() const override { return config; }
  void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override {
    // Appends, so identifiers handed over in separate calls add up instead of replacing one
    // another.
    testDevices.insert(testDevices.end(), ids.begin(), ids.end());
  }
  void SetHasUserConsent(bool value) override { consent = value; }
  // Notes the time and never answers. Success or failure comes from the test, which therefore
  // controls how many failures follow one another.
  void LoadInterstitial() override { interstitialLoads.push_back(engine::Time::unscaledTime()); }
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewarded() override { rewardedLoads.push_back(engine::Time::unscaledTime()); }
  bool IsRewardedReady() const override { return rewardedReady; }
  void ShowRewarded(const std::string&) override {}
};

// A consent dialog the player has not closed yet.
class OpenConsentDialog final : public engine::ConsentDialog {
 public:
  int shown = 0;
  std::function<void()> close;
  // Holds the callback back, which leaves the dialog open until the test calls close.
  void Show(const std::string&, const std::string&, std::function<void()> onClosed) override {
    ++shown;
    close = std::move(onClosed);
  }
};

class AdsEventsTest : public ::testing::Test {
 protected:
  // Both services are replaced before any component exists, so the component's start-up reaches
  // the scripted ones.
  AdsEventsTest() {
    engine::Services::SetAds(provider);
    engine::Services::SetConsent(dialog);
  }
  // Starts a component and lets the SDK report that it is initialised.
  AdsEvents* Start(int coolDown = kCoolDown) {
    // The frame lets the component start and hand its callback to the provider; calling that
    // callback then plays the part of the SDK. A second Start() works too, because the new
    // component's callback replaces the old one.
    auto* ads = engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
    ads->InterTime = coolDown;
    world.Step();
    if (provider->onReady) provider->onReady();
    return ads;
  }
  // The gaps between successive requests, rounded to whole seconds.
  static std::vector<int> Gaps(const std::vector<double>& at) {
    std::vector<int> gaps;
    // Requests fall on frame boundaries, so a gap of 2.02 s is rounded to 2 by adding a half
    // before the cut. There is one gap fewer than requests, and none for a single request.
    for (size_t i = 1; i < at.size(); ++i) gaps.push_back(static_cast<int>(at[i] - at[i - 1] + 0.5));
    return gaps;
  }
  // The four handlers write to one list, so a test can check the order across different events.
  // They share an owner and differ by letter, which gives each its own key.
  void Listen() {
    AdsEvents::InterstialDismissed.Add(engine::EventKey{this, "a"}, [this] { heard.push_back("dismissed"); });
    AdsEvents::InterstialDisplayFailed.Add(engine::EventKey{this, "b"}, [this] { heard.push_back("failed"); });
    AdsEvents::GetReward.Add(engine::EventKey{this, "c"}, [this] { heard.push_back("reward"); });
    AdsEvents::RewardDismissed.Add(engine::EventKey{this, "d"}, [this] { heard.push_back("closed"); });
  }

  static constexpr int kCoolDown = 20;
  testing_support::TestWorld world;
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  std::shared_ptr<OpenConsentDialog> dialog = std::make_shared<OpenConsentDialog>();
  std::vector<std::string> heard;
};

TEST_F(AdsEventsTest, TheConsentDialogShowsOnceOnAFreshInstallAndQuittingBeforeClosingItRefusesConsent) {
  AdsEvents* ads = Start();
  EXPECT_EQ(dialog->shown, 1);
  // The dialog has been shown but its callback has not run, which is the state of a player who
  // leaves without answering.
  ads->OnApplicationQuit();
  EXPECT_EQ(provider->consent, false) << "quitting with the dialog still open: no consent";

  ASSERT_TRUE(dialog->close);
  dialog->close();
  // The stored 1 is what the second start below relies on to skip the dialog.
  EXPECT_EQ(engine::Prefs::GetInt(AdsEvents::_accepted), 1);
  EXPECT_EQ(provider->consent, true);

  // Removes the first component before another is made. The stored preferences stay, which is what
  // makes the second one stand for the next start of the program.
  engine::Destroy(ads->gameObject());
  world.Step();
  AdsEvents* next = Start();  // the next start
  EXPECT_EQ(dialog->shown, 1) << "never again once closed";
  // No dialog was closed this time, so quitting has to take the consent from the stored answer.
  next->OnApplicationQuit();
  EXPECT_EQ(provider->consent, true);
}

TEST_F(AdsEventsTest, WhereConsentDoesNotApplyNoDialogShows) {
  provider->config.consentDialogState = engine::ConsentDialogState::DoesNotApply;
  Start();
  EXPECT_EQ(dialog->shown, 0);
}

TEST_F(AdsEventsTest, InitialisedItSetsTheTestDevicesOneByOneAndLoadsOneAdOfEachKind) {
  Start();
  EXPECT_EQ(provider->testDevices.size(), 3u);
  EXPECT_EQ(provider->interstitialLoads.size(), 1u);
  EXPECT_EQ(provider->rewardedLoads.size(), 2u) << "the first load, then the keeper's first look finds none ready";
}

TEST_F(AdsEventsTest, FailedLoadsBackOffTwoToSixtyFourSecondsPerKindAndOneSuccessResetsTheDelay) {
  provider->rewardedReady = true;  // keeps the keeper quiet
  Start();
  // Seven interstitial failures in a row, each answered as soon as its load is asked for.
  for (int failure = 0; failure < 7; ++failure) {
    // Counted before the failure is raised, so the wait ends with the retry that this failure
    // caused. The limit of 70 s leaves room for the longest delay of 64 s.
    const size_t loads = provider->interstitialLoads.size();
    provider->interstitial.loadFailed(engine::ad_error::kNoFill);
    ASSERT_TRUE(StepUntil(
        world, [&] { return provider->interstitialLoads.size() > loads; }, 70.0f));
  }
  // The first load and seven retries make eight requests and so seven gaps. The sixth failure
  // reaches 64 s, and the seventh shows that the delay stops there instead of going on to 128.
  EXPECT_EQ(Gaps(provider->interstitialLoads), (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(provider->rewardedLoads.size(), 1u) << "the rewarded videos' back-off has its own count";

  // Success clears the count of failures, so the failure right after it is treated as the first
  // one.
  provider->interstitial.loaded();
  provider->interstitial.loadFailed(engine::ad_error::kNoFill);
  const double failedAt = engine::Time::unscaledTime();
  // The ninth request is the first load, the seven retries and this one. Had the delay not been
  // reset, it would come after 64 s and miss the 5 s limit.
  ASSERT_TRUE(StepUntil(
      world, [&] { return provider->interstitialLoads.size() == 9; }, 5.0f));
  EXPECT_NEAR(provider->interstitialLoads.back() - failedAt, 2.0, 0.05) << "after a success: 2 s again";

  // Seven interstitial failures came before this one. A count shared between the kinds would make
  // this first rewarded failure wait longer than 2 s.
  provider->rewarded.loadFailed(engine::ad_error::kNoFill);
  const double rewardedFailedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(StepUntil(
      world, [&] { return provider->rewardedLoads.size() == 2; }, 5.0f));
  EXPECT_NEAR(provider->rewardedLoads.back() - rewardedFailedAt, 2.0, 0.05)
      << "the first rewarded failure waits 2 s, whatever the interstitials did";
}

TEST_F(AdsEventsTest, ADisplayFailureReloadsAtOnceAndEndsTheShowForItsScreen) {
  provider->rewardedReady = true;
  Start();
  Listen();
  // The provider's callbacks are called directly and no frame runs before the checks, so a reload
  // that waited even for one frame would fail here.
  provider->interstitial.displayFailed("before_matching_screen", engine::ad_error::kDisplayFailed);
  EXPECT_EQ(provider->interstitialLoads.size(), 2u) << "at once";
  provider->rewarded.displayFailed("x3_money_for_level", engine::ad_error::kDisplayFailed);
  EXPECT_EQ(provider->rewardedLoads.size(), 2u);
  // A rewarded video that cannot be displayed still raises its close event. A screen waiting for
  // the end of the video is thus released, and gives nothing because no reward came first.
  EXPECT_EQ(heard, (std::vector<std::string>{"failed", "closed"})) << "no reward comes for a video never shown";

  heard.clear();
  provider->interstitial.hidden("before_matching_screen");
  provider->rewarded.hidden("x3_money_for_level");
  EXPECT_EQ(heard, (std::vector<std::string>{"dismissed", "closed"}));
  EXPECT_EQ(provider->interstitialLoads.size(), 3u) << "a closed ad is followed by the next";
  EXPECT_EQ(provider->rewardedLoads.size(), 3u);
}

TEST_F(AdsEventsTest, TheKeeperAsksForARewardedVideoEveryTenSecondsWhileNoneIsReady) {
  Start();
  // Start-up has already made its requests, including the keeper's first look, so they are counted
  // out here.
  const size_t first = provider->rewardedLoads.size();
  // The keeper looks again 10 s and 20 s after its first look, and the next would come at 30 s, so
  // 25 s hold exactly two requests.
  world.StepSeconds(25.0f);
  EXPECT_EQ(Gaps(provider->rewardedLoads).back(), 10);
  EXPECT_EQ(provider->rewardedLoads.size(), first + 2);
  provider->rewardedReady = true;
  // The same span that gave two requests before now gives none, so it is the readiness that stops
  // them and not the wait.
  world.StepSeconds(25.0f);
  EXPECT_EQ(provider->rewardedLoads.size(), first + 2) << "one is ready: nothing to ask for";
}

TEST(AdsEventsCoolDownTest, TheOptionalInterstitialWaitsTheCoolDownAndNeverComesOnLevelsZeroAndOne) {
  constexpr int kCoolDown = 20;
  struct Case {
    int level;
    bool allowedAfterCoolDown;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.level);
    // A new world for each case, so that the time, the level and the cool-down of one case do not
    // reach the next.
    testing_support::TestWorld fresh;
    engine::Services::SetAds(std::make_shared<ScriptedProvider>());
    PlayerStatistics::Level(c.level);
    auto* ads = engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
    ads->InterTime = kCoolDown;
    // Stops at 19.5 s, and the step of 1 s below goes on to 20.5 s, so the two checks lie on
    // either side of the 20 s limit.
    fresh.StepSeconds(kCoolDown - 0.5f);
    EXPECT_FALSE(AdsEvents::canShow) << "never within the cool-down";
    fresh.StepSeconds(1.0f);
    EXPECT_EQ(AdsEvents::canShow, c.allowedAfterCoolDown);
    // On levels 0 and 1 the flag never rises, so there is no second cool-down to look at.
    if (!c.allowedAfterCoolDown) continue;
    // Lowering the flag starts the wait over: 19.5 s later it is still down, and at 20.5 s it is
    // up again.
    AdsEvents::canShow = false;  // a screen showed an interstitial
    fresh.StepSeconds(kCoolDown - 0.5f);
    EXPECT_FALSE(AdsEvents::canShow);
    fresh.StepSeconds(1.0f);
    EXPECT_TRUE(AdsEvents::canShow);
  }
}

// Through the local provider: what the screens hear of a watched, an early-closed and a failed
// rewarded video.
TEST_F(AdsEventsTest, ThroughTheLocalProviderAWatchedVideoRewardsBeforeItsCloseAndAnEarlyCloseOnlyCloses) {
  // Takes the place of the fixture's scripted provider before the component is made. The consent
  // dialog is replaced as well, as the fixture's would stay open.
  auto ads = engine::LocalAdsProvider::Create({.loadDelaySeconds = 0.1f, .rewardedSeconds = 1.0f});
  engine::Services::SetAds(ads);
  engine::Services::SetConsent(std::make_shared<engine::ImmediateConsentDialog>());
  engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
  Listen();
  struct Case {
    const char* name;
    float earlyClose;
    float displayFailure;
    std::vector<std::string> expected;
  };
  // The rates are 0 or 1, so chance plays no part: each case has one possible outcome.
  for (const Case& c : {Case{"watched", 0.0f, 0.0f, {"reward", "closed"}}, Case{"closed early", 1.0f, 0.0f, {"closed"}},
                        Case{"failed to display", 0.0f, 1.0f, {"closed"}}}) {
    SCOPED_TRACE(c.name);
    ads->SetEarlyCloseRate(c.earlyClose);
    ads->SetDisplayFailureRate(c.displayFailure);
    // The 12 s cover the keeper's interval of 10 s, in case the next video is asked for by the
    // keeper.
    ASSERT_TRUE(StepUntil(
        world, [] { return AdsEvents::IsRewardedReady(); }, 12.0f));
    // Cleared just before the show, so the list holds what this one video raised.
    heard.clear();
    AdsEvents::ShowRewarded("x3_money_for_level");
    // Half a second longer than the video, so that a watched one has also been closed.
    world.StepSeconds(1.5f);
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(AdsEventsTest, TheLevelTimeIsTheSecondsBelowAMinute) {
  auto* ads = engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
  struct Case {
    int frames;
    int expected;
  };
  // 59.9 s, 60.5 s, 75 s at 60 frames a second.
  for (const Case c : {Case{60 * 59 + 54, 59}, Case{60 * 60 + 30, 0}, Case{60 * 75, 15}}) {
    // The case's frames give the seconds: 3594 frames are 59.9 s and give 59, cut and not rounded
    // to 60. 3630 are 60.5 s, where the whole minute falls away and leaves 0, and 4500 are 75 s
    // and give 15.
    ads->StartTimerRoutine();
    world.Step(c.frames);
    ads->EndTimer();
    EXPECT_EQ(AdsEvents::time, c.expected) << c.frames << " frames";
    // Ending the timer sets it back to zero, so the next case measures its own frames and not the
    // sum.
    EXPECT_EQ(ads->timer, 0.0f);
  }
}

TEST_F(AdsEventsTest, ARewardedPlacementsOpeningShowsAndReportsOnlyWhenAVideoIsReady) {
  analytics_test::AnalyticsLines analytics;
  std::vector<std::string> shown;
  // Notes the placement and raises no callback, so whatever is reported below comes from the
  // opening itself and not from a video's end.
  struct Recording final : engine::AdsProvider {
    std::vector<std::string>* shown = nullptr;
    bool ready = false;
    void Initialize(std::function<void()>) override {}
    bool IsInitialized() const override { return true; }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadRewarded() override {}
    bool IsRewardedReady() const override { return ready; }
    void ShowRewarded(const std::string& placement) override { shown->push_back(placement); }
  };
  auto recording = std::make_shared<Recording>();
  // Set before the provider is installed, as showing a video writes through this pointer without
  // testing it. The list belongs to the test.
  recording->shown = &shown;
  engine::Services::SetAds(recording);
  // With no video ready the call answers false and neither shows nor reports, so a caller can tell
  // that nothing will follow.
  EXPECT_FALSE(AdsEvents::TryShowRewarded("WheelOfFortune"));
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(analytics.Lines().empty()) << "nothing ready: no report";
  recording->ready = true;
  EXPECT_TRUE(AdsEvents::TryShowRewarded("WheelOfFortune"));
  EXPECT_EQ(shown, std::vector<std::string>{"WheelOfFortune"});
  EXPECT_EQ(analytics.Lines(),
            (std::vector<std::string>{
                "video_ads_available ad_type=rewarded placement=WheelOfFortune result=success connection=true",
                "video_ads_started ad_type=rewarded placement=WheelOfFortune result=start connection=true"}));
}

TEST_F(AdsEventsTest, TheBackOffDoublesUpToSixtyFourSeconds) {
  std::vector<float> seconds;
  // The argument counts the failures in a row, starting at 1: one gives 2 s, five give 32 s, six
  // reach 64 s, and seven and eight stay there.
  for (int failures = 1; failures <= 8; ++failures) seconds.push_back(AdsEvents::BackOffSeconds(failures));
  EXPECT_EQ(seconds, (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64}));
}

}  // namespace
