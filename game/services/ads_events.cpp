/*
 * Runs advertising from start-up on and measures level time. Start hands the provider its key and
 * a callback that checks consent, then subscribes and makes the first loads. Two endless routines
 * work beside the provider's callbacks: one keeps asking for a rewarded video, the other turns
 * canShow back on after a screen has cleared it. Screens use the static helpers and events, while
 * loads, waits and the level timer belong to the instance.
 */
#include "game/services/ads_events.h"

#include <cmath>

#include "engine/base/static_registry.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/services/ads.h"
#include "engine/services/consent_dialog.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"

engine::Event<> AdsEvents::InterstialDismissed;
engine::Event<> AdsEvents::GetReward;
engine::Event<> AdsEvents::RewardDismissed;
engine::Event<> AdsEvents::InterstialDisplayFailed;
bool AdsEvents::canShow = false;
int AdsEvents::time = 0;
engine::Ref<AdsEvents> AdsEvents::instance;
const bool AdsEvents::resetRegistered = engine::StaticRegistry::Register("AdsEvents", [] {
  InterstialDismissed.Clear();
  GetReward.Clear();
  RewardDismissed.Clear();
  InterstialDisplayFailed.Clear();
  canShow = false;
  time = 0;
  instance.reset();
});

namespace {
// The optional interstitial of the barbershop waits for the level number to pass this.
constexpr int kFirstLevelWithOptionalInterstitials = 1;
}  // namespace

// ---------------------------------------------------------------- instance and lifecycle

AdsEvents* AdsEvents::Instance() {
  // The search is repeated as long as the reference is empty, so a component that was not there at
  // one call can be found at a later one. With no current world there is nothing to search and the
  // result is null.
  if (!instance && engine::World::HasCurrent()) instance = engine::FindObjectOfType<AdsEvents>();
  return instance.get();
}

void AdsEvents::Awake() {
  (void)resetRegistered;
  // The first component to wake keeps the role; a later one does not displace it while the
  // reference is set.
  if (!instance) instance = this;
}

void AdsEvents::Start() {
  // The initialised callback can come much later, so it holds this reference and gives up if it
  // resolves to null, instead of relying on a raw pointer to the component.
  engine::Ref<AdsEvents> self(this);
  engine::AdsProvider& ads = engine::Services::Ads();
  ads.SetSdkKey(ads_build_settings::kSdkKey);
  ads.Initialize([self] {
    AdsEvents* events = self.get();
    if (!events) return;
    // Loading does not depend on the answer: OnAdSdkInitialized follows whether or not a dialog
    // was needed.
    events->ConsentCheck(engine::Services::Ads().configuration());
    events->OnAdSdkInitialized();
  });
  StartCoroutine(CoolDownRoutine());
}

void AdsEvents::OnApplicationQuit() {
  // A key that was never stored reads as 0, so a player who quits without having closed the dialog
  // is passed on as not consenting.
  if (engine::Prefs::GetInt(_accepted, 0) == 0) engine::Services::Ads().SetHasUserConsent(false);
}

// ---------------------------------------------------------------- consent

void AdsEvents::ConsentCheck(const engine::AdsSdkConfiguration& configuration) {
  if (configuration.consentDialogState == engine::ConsentDialogState::DoesNotApply) return;
  if (engine::Prefs::GetInt(_accepted, 0) != 0) return;
  engine::Services::Consent().Show(ads_build_settings::kTermsOfServiceUrl, ads_build_settings::kPrivacyPolicyUrl,
                                   &AdsEvents::TermsOfServiceDialogClosed);
}

void AdsEvents::TermsOfServiceDialogClosed() {
  // Unsaved, the consent still holds for this run; the store says why it could not keep it.
  (void)engine::Prefs::SetInt(_accepted, 1);
  engine::Services::Ads().SetHasUserConsent(true);
}

// ---------------------------------------------------------------- the SDK is ready

void AdsEvents::OnAdSdkInitialized() {
  // Once per component: a second initialised callback (the SDK started again) adds nothing.
  if (subscribed) return;
  subscribed = true;
  engine::AdsProvider& ads = engine::Services::Ads();
  for (const std::string& id : ads_build_settings::kTestDeviceAdvertisingIds)
    ads.SetTestDeviceAdvertisingIdentifiers({id});
  SubscribeCallbacks();
  LoadInterstitial();
  LoadRewardedAd();
  StartCoroutine(RewardedKeeperRoutine());
}

engine::Routine AdsEvents::RewardedKeeperRoutine() {
  for (;;) {
    // The test stands before the wait, so the first look is not delayed by ten seconds. Only
    // readiness counts here: a video is also requested while a retry of LoadAfter is still
    // waiting.
    if (!engine::Services::Ads().IsRewardedReady()) LoadRewardedAd();
    co_await engine::WaitForSecondsRealtime{kRewardedKeeperSeconds};
  }
}

engine::Routine AdsEvents::CoolDownRoutine() {
  for (;;) {
    // canShow starts false, so this wait passes at once and a full cool-down also precedes the
    // first optional interstitial. At level 1 the flag stays false and the loop just waits
    // InterTime again; the first round that ends at level 2 or above sets it.
    co_await engine::WaitUntil{[] { return !canShow; }};
    co_await engine::WaitForSecondsRealtime{static_cast<float>(InterTime)};
    canShow = PlayerStatistics::Level() > kFirstLevelWithOptionalInterstitials;
  }
}

// ---------------------------------------------------------------- showing

bool AdsEvents::IsRewardedReady() { return engine::Services::Ads().IsRewardedReady(); }

void AdsEvents::RequestRewarded() {
  engine::AdsProvider& ads = engine::Services::Ads();
  // Before initialisation the request is dropped, which loses nothing, since OnAdSdkInitialized
  // makes the first load itself.
  if (ads.IsInitialized() && !ads.IsRewardedReady()) ads.LoadRewarded();
}

void AdsEvents::ShowRewarded(const std::string& placement) { engine::Services::Ads().ShowRewarded(placement); }

bool AdsEvents::IsInterstitialReady() { return engine::Services::Ads().IsInterstitialReady(); }

void AdsEvents::ShowInterstitial(const std::string& placement) { engine::Services::Ads().ShowInterstitial(placement); }

bool AdsEvents::TryShowRewarded(const std::string& placement) {
  if (!IsRewardedReady()) return false;
  ShowRewarded(placement);
  ReportEvents& reports = ReportEvents::Instance();
  // These overloads look up the connection themselves, so callers pass only the placement.
  reports.SendAdsAvaliable(ReportEvents::AdsType::rewarded, placement, ReportEvents::Available::success);
  reports.SendAdsStart(ReportEvents::AdsType::rewarded, placement);
  return true;
}

// ---------------------------------------------------------------- level timer

void AdsEvents::StartTimerRoutine() {
  // The old routine must stop first, or two of them would add to the same timer and count each
  // frame twice. An inactive component starts nothing and keeps an empty handle.
  if (routineTimer) StopCoroutine(routineTimer);
  routineTimer = isActiveAndEnabled() ? StartCoroutine(TimerRoutine()) : engine::RoutineHandle{};
}

engine::Routine AdsEvents::TimerRoutine() {
  timer = 0.0f;
  for (;;) {
    // Waiting before adding keeps the frame in which the timer was started out of the count.
    co_await engine::NextFrame{};
    timer += engine::Time::deltaTime();
  }
}

void AdsEvents::EndTimer() {
  if (routineTimer) StopCoroutine(routineTimer);
  routineTimer = {};
  // The remainder drops whole minutes and the cast drops the fraction: 125.7 seconds leave 5.7, so
  // time becomes 5. As timer is then cleared, a second call without a restart would set time to 0.
  time = static_cast<int>(std::fmod(timer, static_cast<float>(kSecondsPerMinute)));
  timer = 0.0f;
}
