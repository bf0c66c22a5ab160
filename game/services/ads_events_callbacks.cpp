// AdsEvents: the ad provider's callbacks, loading with back-off, and the game's ad events.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "game/services/ads_events.h"

namespace {
constexpr float kBackOffBase = 2.0f;
}  // namespace

float AdsEvents::BackOffSeconds(int failures) {
  // The clamp bounds the exponent at both ends: 1 failure gives 2 seconds, 3 give 8, and 6 or more
  // give 64, while 0 or less would give 1.
  return std::pow(kBackOffBase, static_cast<float>(std::clamp(failures, 0, kLongestBackOffPower)));
}

// Called before the first loads, so that even a load that answers at once reaches these handlers.
void AdsEvents::SubscribeCallbacks() {
  engine::AdsProvider& ads = engine::Services::Ads();
  ads.interstitial.loaded.Add(this, &AdsEvents::OnInterstitialLoaded);
  ads.interstitial.loadFailed.Add(this, &AdsEvents::OnInterstitialLoadFailed);
  ads.interstitial.displayFailed.Add(this, &AdsEvents::OnInterstitialDisplayFailed);
  ads.interstitial.hidden.Add(this, &AdsEvents::OnInterstitialHidden);
  ads.rewarded.loaded.Add(this, &AdsEvents::OnRewardedLoaded);
  ads.rewarded.loadFailed.Add(this, &AdsEvents::OnRewardedLoadFailed);
  ads.rewarded.displayFailed.Add(this, &AdsEvents::OnRewardedDisplayFailed);
  ads.rewarded.displayed.Add(this, &AdsEvents::OnRewardedDisplayed);
  ads.rewarded.clicked.Add(this, &AdsEvents::OnRewardedClicked);
  ads.rewarded.hidden.Add(this, &AdsEvents::OnRewardedHidden);
  ads.rewardReceived.Add(this, &AdsEvents::OnRewardReceived);
}

void AdsEvents::LoadInterstitial() { engine::Services::Ads().LoadInterstitial(); }

void AdsEvents::LoadRewardedAd() { engine::Services::Ads().LoadRewarded(); }

// One routine serves both kinds, chosen by the flag. After the wait it loads without looking again
// at what has become ready meanwhile.
engine::Routine AdsEvents::LoadAfter(float seconds, bool interstitial) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (interstitial)
    LoadInterstitial();
  else
    LoadRewardedAd();
}

// ---------------------------------------------------------------- interstitials

void AdsEvents::OnInterstitialLoaded() { retryAttempt = 0; }

void AdsEvents::OnInterstitialLoadFailed(int /*errorCode*/) {
  // Counting comes before the wait is computed, so the first failure waits 2 seconds and not 1.
  // The count also grows on an inactive component, where no retry is started.
  ++retryAttempt;
  if (isActiveAndEnabled()) StartCoroutine(LoadAfter(BackOffSeconds(retryAttempt), true));
}

void AdsEvents::OnInterstitialDisplayFailed(const std::string& placement, int errorCode) {
  engine::Log::Info("AdsEvents: interstitial \"" + placement + "\" failed to display (" + std::to_string(errorCode) +
                    ")");
  // retryAttempt is left alone, because it counts failed loads and not failed displays.
  LoadInterstitial();
  InterstialDisplayFailed();
}

void AdsEvents::OnInterstitialHidden(const std::string& /*placement*/) {
  // Subscribers run before the next load is requested, so whatever they do on dismissal comes
  // ahead of it.
  InterstialDismissed();
  LoadInterstitial();
}

// ---------------------------------------------------------------- rewarded videos

void AdsEvents::OnRewardedLoaded() { retryAttemptR = 0; }

void AdsEvents::OnRewardedLoadFailed(int /*errorCode*/) {
  ++retryAttemptR;
  // This retry runs beside RewardedKeeperRoutine, which goes on asking every ten seconds while no
  // video is ready. The longer waits, such as 32 or 64 seconds, are therefore usually overtaken by
  // the keeper.
  if (isActiveAndEnabled()) StartCoroutine(LoadAfter(BackOffSeconds(retryAttemptR), false));
}

void AdsEvents::OnRewardedDisplayFailed(const std::string& placement, int errorCode) {
  engine::Log::Info("AdsEvents: rewarded video \"" + placement + "\" failed to display (" + std::to_string(errorCode) +
                    ")");
  LoadRewardedAd();
  // Over for whoever offered it: no reward comes.
  RewardDismissed();
}

// Being displayed or clicked changes no state here; a rewarded show ends through the hidden or
// display-failed handler.
void AdsEvents::OnRewardedDisplayed(const std::string& /*placement*/) {}

void AdsEvents::OnRewardedClicked(const std::string& /*placement*/) {}

void AdsEvents::OnRewardedHidden(const std::string& /*placement*/) {
  RewardDismissed();
  LoadRewardedAd();
}

// Only passes the reward on. The dismissal and the next load are left to OnRewardedHidden, so a
// subscriber must not take GetReward as the end of the show.
void AdsEvents::OnRewardReceived(const std::string& /*placement*/) { GetReward(); }
