/*
 * Drives the local ad provider through loading, showing and closing on simulated frames, and
 * compares the events it raises, as text lines in order, with an expected list. A test initialises
 * the provider, loads an ad, steps the world past the load delay, shows the ad under a placement
 * name and steps again, because results come from the frame loop and not inside the calls. The
 * point at which AdLog is attached decides what a test sees: events raised before Listen are
 * missing from its lines, and two tests use this to leave out the load event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/ad_presenter.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

constexpr float kLoadDelay = 0.5f;
constexpr float kRewardedCountdown = 2.0f;
constexpr float kFrame = 1.0f / 60.0f;

// Writes every ad event as one line, in the order raised.
struct AdLog {
  std::vector<std::string> lines;
  // The handlers keep this log's address, so the log must stay in place while events can arrive.
  // Both kinds can use the same key names because each has its own AdEvents.
  void Listen(AdsProvider& ads) {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
      // A string copied into each handler by value, since the handlers run long after this loop
      // pass has ended.
      std::string k = AdKindName(kind);
      AdEvents& events = ads.EventsOf(kind);
      events.loaded.Add(EventKey{this, "loaded"}, [this, k] { lines.push_back(k + " loaded"); });
      events.loadFailed.Add(EventKey{this, "failed"},
                            [this, k](int code) { lines.push_back(k + " load failed " + std::to_string(code)); });
      events.displayFailed.Add(EventKey{this, "displayFailed"}, [this, k](const std::string& p, int code) {
        lines.push_back(k + " display failed " + p + " " + std::to_string(code));
      });
      events.displayed.Add(EventKey{this, "displayed"},
                           [this, k](const std::string& p) { lines.push_back(k + " displayed " + p); });
      events.hidden.Add(EventKey{this, "hidden"},
                        [this, k](const std::string& p) { lines.push_back(k + " hidden " + p); });
    }
    // The reward event belongs to the provider and not to one kind's AdEvents, so its line carries
    // no kind in front.
    ads.rewardReceived.Add(EventKey{this, "reward"}, [this](const std::string& p) { lines.push_back("reward " + p); });
  }
};

// A faulty presenter that lets the player close at once.
class ClosesAtOncePresenter final : public AdPresenter {
 public:
  // Ignores the countdown and calls back before Present returns, so the provider hears of the
  // close with no time played.
  void Present(AdKind, const std::string&, float, std::function<void()> onClosed) override { onClosed(); }
};

// Each test gets a new world and a new provider with known delays. tw is declared first, so the
// world is destroyed after the log and this fixture's hold on the provider.
class LocalAdsTest : public ::testing::Test {
 protected:
  LocalAdsTest() {
    LocalAdsSettings settings;
    settings.loadDelaySeconds = kLoadDelay;
    settings.rewardedSeconds = kRewardedCountdown;
    ads = LocalAdsProvider::Create(settings);
    Services::SetAds(ads);
  }
  // Waits two frames for the ready callback. A failed ASSERT leaves this helper only; the calling
  // test carries on.
  void Initialize() {
    bool ready = false;
    ads->Initialize([&] { ready = true; });
    tw.Step(2);
    ASSERT_TRUE(ready);
  }

  testing_support::TestWorld tw;
  std::shared_ptr<LocalAdsProvider> ads;
  AdLog log;
};

TEST_F(LocalAdsTest, WithoutFillLoadsFailAndShowingReportsNotReady) {
  // No load can find an ad from here on, so once the provider is initialised the loads end in
  // kNoFill.
  ads->SetFillRate(0.0f);
  ads->LoadRewarded();  // before initialisation
  // The refusal is raised on a later frame, so a log attached after the load call still hears it.
  log.Listen(*ads);
  tw.Step();
  Initialize();
  ads->LoadInterstitial();
  ads->LoadRewarded();
  // One frame more than the delay, so that rounding in the frame times cannot leave the load
  // unfinished.
  tw.StepSeconds(kLoadDelay + kFrame);
  EXPECT_FALSE(ads->IsRewardedReady());
  EXPECT_FALSE(ads->IsInterstitialReady());

  ads->ShowRewarded("x3_money");
  // Runs past a whole countdown to show that a refused ad brings no late displayed, hidden or
  // reward line.
  tw.StepSeconds(kRewardedCountdown + 1.0f);
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "rewarded load failed " + std::to_string(ad_error::kNotInitialized),
                           "interstitial load failed " + std::to_string(ad_error::kNoFill),
                           "rewarded load failed " + std::to_string(ad_error::kNoFill),
                           "rewarded display failed x3_money " + std::to_string(ad_error::kNotReady),
                       }));
}

TEST_F(LocalAdsTest, RewardedAdRewardsOnlyAfterItsCountdown) {
  Initialize();
  log.Listen(*ads);
  ads->LoadRewarded();
  // 0.4 of the 0.5 seconds have passed here; the next step brings the total to about 0.517.
  tw.StepSeconds(kLoadDelay - 0.1f);
  EXPECT_FALSE(ads->IsRewardedReady());
  tw.StepSeconds(0.1f + kFrame);
  ASSERT_TRUE(ads->IsRewardedReady());

  ads->ShowRewarded("wheel");
  EXPECT_FALSE(ads->IsRewardedReady());  // used up
  // Stops at 1.9 of 2 seconds. The step further down reaches about 2.03, where the default
  // presenter closes the ad, with the reward raised before the hidden event.
  tw.StepSeconds(kRewardedCountdown - 0.1f);
  EXPECT_TRUE(ads->IsShowing());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded loaded", "rewarded displayed wheel"}));
  tw.StepSeconds(0.1f + 2 * kFrame);
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded loaded", "rewarded displayed wheel", "reward wheel",
                                                 "rewarded hidden wheel"}));
}

TEST_F(LocalAdsTest, RewardedAdClosedBeforeItsCountdownGivesNoReward) {
  // Set before the ad is shown, so that this show goes to the faulty presenter.
  Services::SetPresenter(std::make_shared<ClosesAtOncePresenter>());
  Initialize();
  ads->LoadRewarded();
  tw.StepSeconds(kLoadDelay + kFrame);
  // Attached after the load has finished, which is why no "rewarded loaded" line is expected.
  log.Listen(*ads);
  ads->ShowRewarded("shop");
  tw.Step(2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded displayed shop", "rewarded hidden shop"}));
  EXPECT_TRUE(tw.log().Contains("no reward"));
}

TEST_F(LocalAdsTest, ASkippableRewardedAdClosedAtOnceHeadlessRaisesOnlyItsHidden) {
  // At a rate of 1 the rewarded ad can be closed early without chance playing a part.
  ads->SetEarlyCloseRate(1.0f);
  Initialize();
  ads->LoadRewarded();
  tw.StepSeconds(kLoadDelay + kFrame);
  log.Listen(*ads);
  ads->ShowRewarded("wheel");
  // Three frames are about 0.05 seconds, far short of the two-second countdown, so the close must
  // have been an early one.
  tw.Step(3);
  EXPECT_FALSE(ads->IsShowing()) << "the headless viewer takes the close at once";
  EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded displayed wheel", "rewarded hidden wheel"}));
}

TEST_F(LocalAdsTest, TheConfigurationSaysWhetherConsentAppliesOnceInitialisedAndTheSetUpIsKept) {
  for (bool applies : {true, false}) {
    auto provider = LocalAdsProvider::Create({.consentApplies = applies});
    EXPECT_EQ(provider->configuration().consentDialogState, ConsentDialogState::Unknown);
    provider->SetSdkKey("key");
    // An empty callback is accepted. The consent state leaves Unknown only in the frames that
    // follow.
    provider->Initialize({});
    tw.Step(2);
    EXPECT_EQ(provider->configuration().consentDialogState,
              applies ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply);
    provider->SetTestDeviceAdvertisingIdentifiers({"a"});
    // A second call adds to the list and does not replace it.
    provider->SetTestDeviceAdvertisingIdentifiers({"b"});
    EXPECT_EQ(provider->testDevices(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(provider->sdkKey(), "key");
    EXPECT_FALSE(provider->hasUserConsent().has_value());
    provider->SetHasUserConsent(false);
    // An empty optional does not equal false, so this passes only if a refusal was really stored,
    // as distinct from no answer yet.
    EXPECT_EQ(provider->hasUserConsent(), false);
  }
}

TEST_F(LocalAdsTest, ShowFailuresAreReportedToHandlersSubscribedAfterTheShow) {
  struct Case {
    const char* name;
    float displayFailureRate;
    bool showTwice;
    std::string expected;
    bool readyAfter;  // a show refused while another ad is on screen does not use the ad up
  } cases[] = {
      {"display failure", 1.0f, false,
       "interstitial display failed restart " + std::to_string(ad_error::kDisplayFailed), false},
      {"second show while showing", 0.0f, true,
       "interstitial display failed restart " + std::to_string(ad_error::kAlreadyShowing), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto provider = LocalAdsProvider::Create({.loadDelaySeconds = 0.0f, .displayFailureRate = c.displayFailureRate});
    Services::SetAds(provider);
    provider->Initialize({});
    tw.Step();
    // With showTwice the second pass loads another ad while the first is still on screen. Its show
    // is refused with kAlreadyShowing, and the loaded ad stays ready. A display failure, in
    // contrast, uses the ad up.
    for (int i = 0; i < (c.showTwice ? 2 : 1); ++i) {
      provider->LoadInterstitial();
      tw.Step(2);
      ASSERT_TRUE(provider->IsInterstitialReady());
      provider->ShowInterstitial("restart");
    }
    // Subscribes after the show has returned. The failure must therefore be raised on a later
    // frame, or this log would miss it.
    AdLog late;
    late.Listen(*provider);
    tw.Step(2);
    ASSERT_FALSE(late.lines.empty());
    // Only the last line is compared, because the first ad of the second case may have added lines
    // of its own. The ASSERT above keeps back() off an empty list.
    EXPECT_EQ(late.lines.back(), c.expected);
    EXPECT_EQ(provider->IsInterstitialReady(), c.readyAfter);
  }
}

}  // namespace
