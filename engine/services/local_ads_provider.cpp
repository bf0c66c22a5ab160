/*
 * Simulates ads with timers and chance draws that Tick advances. Each ad kind has its own slot,
 * which goes from Empty to Loading to Ready and back to Empty when the load is not filled or the
 * ad is shown; both kinds share one showing_ record, so only one ad is on screen at a time. Load
 * reports failure until a tick has completed Initialize. Outcomes are not raised inside the
 * request or the presenter's close callback: Later queues them, and a tick raises them in the
 * order they were queued.
 */
#include "engine/services/local_ads_provider.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/services/ad_presenter.h"
#include "engine/services/services.h"

namespace engine {
namespace {

// Slack for comparing the close time with the countdown: both come from the same unscaled clock.
constexpr double kTimeSlack = 1e-4;

// Rates at or beyond 0 and 1 are decided without drawing, so they leave the random sequence
// untouched.
bool Chance(float rate) {
  if (rate <= 0.0f) return false;
  if (rate >= 1.0f) return true;
  return Random::value() < rate;
}

float Rate(float rate) { return std::clamp(rate, 0.0f, 1.0f); }
float Seconds(float seconds) { return std::max(0.0f, seconds); }

}  // namespace

// The constructor is private, which rules out make_shared. A shared owner must exist before
// EnsureTicker or Show runs, because both use weak_from_this.
std::shared_ptr<LocalAdsProvider> LocalAdsProvider::Create(LocalAdsSettings settings) {
  return std::shared_ptr<LocalAdsProvider>(new LocalAdsProvider(settings));
}

LocalAdsProvider::LocalAdsProvider(LocalAdsSettings settings) { SetSettings(settings); }

void LocalAdsProvider::SetSettings(const LocalAdsSettings& settings) {
  settings_ = settings;
  settings_.fillRate = Rate(settings.fillRate);
  settings_.displayFailureRate = Rate(settings.displayFailureRate);
  settings_.earlyCloseRate = Rate(settings.earlyCloseRate);
  settings_.loadDelaySeconds = Seconds(settings.loadDelaySeconds);
  settings_.initDelaySeconds = Seconds(settings.initDelaySeconds);
  settings_.interstitialSeconds = Seconds(settings.interstitialSeconds);
  settings_.rewardedSeconds = Seconds(settings.rewardedSeconds);
}

void LocalAdsProvider::SetFillRate(float rate) { settings_.fillRate = Rate(rate); }
void LocalAdsProvider::SetLoadDelay(float seconds) { settings_.loadDelaySeconds = Seconds(seconds); }
void LocalAdsProvider::SetDisplayFailureRate(float rate) { settings_.displayFailureRate = Rate(rate); }
void LocalAdsProvider::SetEarlyCloseRate(float rate) { settings_.earlyCloseRate = Rate(rate); }

AdsSdkConfiguration LocalAdsProvider::configuration() const {
  // Until initialization completes, the caller gets a default configuration, whatever
  // consentApplies says.
  if (!initialized_) return {};
  return {settings_.consentApplies ? ConsentDialogState::Applies : ConsentDialogState::DoesNotApply};
}

void LocalAdsProvider::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
  testDevices_.insert(testDevices_.end(), ids.begin(), ids.end());
}

void LocalAdsProvider::EnsureTicker() { ticker_.Ensure("local ads", weak_from_this()); }

void LocalAdsProvider::Later(std::function<void()> event) { pending_.push_back(std::move(event)); }

// ---------------------------------------------------------------- start-up and loading

void LocalAdsProvider::Initialize(std::function<void()> onReady) {
  EnsureTicker();
  if (initialized_) {
    if (onReady) Later(std::move(onReady));
    return;
  }
  if (onReady) onReady_.push_back(std::move(onReady));
  // Further calls while initialization runs only add their callback; they do not restart the
  // delay.
  if (!initializing_) {
    initializing_ = true;
    initializedAt_ = ServiceTime() + settings_.initDelaySeconds;
  }
}

void LocalAdsProvider::Load(AdKind kind) {
  EnsureTicker();
  if (!initialized_) {
    Later([this, kind] { EventsOf(kind).loadFailed(ad_error::kNotInitialized); });
    return;
  }
  Slot& slot = SlotOf(kind);
  // A repeated request raises no event of its own; the load in progress still reports once.
  if (slot.state != SlotState::Empty) return;
  slot.state = SlotState::Loading;
  // The time is fixed here, so a later SetLoadDelay does not move a load already under way.
  slot.readyAt = ServiceTime() + settings_.loadDelaySeconds;
}

// ---------------------------------------------------------------- showing

void LocalAdsProvider::Show(AdKind kind, const std::string& placement) {
  EnsureTicker();
  auto fail = [this, kind, placement](int code) {
    Later([this, kind, placement, code] { EventsOf(kind).displayFailed(placement, code); });
  };
  // This check comes before the slot is touched, so a loaded ad survives a refused show.
  if (showing_.active) return fail(ad_error::kAlreadyShowing);
  Slot& slot = SlotOf(kind);
  if (slot.state != SlotState::Ready) return fail(ad_error::kNotReady);
  slot.state = SlotState::Empty;  // a shown ad is used up, whatever happens next
  if (Chance(settings_.displayFailureRate)) return fail(ad_error::kDisplayFailed);

  float countdown = kind == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  // Recorded before Present is called, because a presenter may close the ad inside that call and
  // OnClosed needs the record.
  showing_ = {true, nextShowId_++, kind, placement, ServiceTime() + countdown};
  // A skippable rewarded ad still rewards only after its countdown.
  const bool skippable = kind == AdKind::Rewarded && Chance(settings_.earlyCloseRate);
  // Queued before Present, so displayed comes ahead of hidden even when the ad closes at once.
  Later([this, kind, placement] { EventsOf(kind).displayed(placement); });
  std::weak_ptr<LocalAdsProvider> weak = weak_from_this();
  uint64_t id = showing_.id;
  // A skippable ad passes 0 to the presenter while closableAt keeps the full countdown. With 5
  // seconds, closing at once earns no reward, but closing after 5 seconds does.
  Services::Presenter().Present(kind, placement, skippable ? 0.0f : countdown, [weak, id] {
    if (auto self = weak.lock()) self->OnClosed(id);
  });
}

void LocalAdsProvider::OnClosed(uint64_t showId) {
  // A presenter that closes twice, or closes an ad that was replaced, changes nothing.
  if (!showing_.active || showing_.id != showId) return;
  showing_.active = false;
  AdKind kind = showing_.kind;
  std::string placement = showing_.placement;
  if (kind == AdKind::Rewarded) {
    // Example: with closableAt 15.0, a close at 14.99995 counts, since adding 0.0001 passes 15.0;
    // a close at 14.9 does not.
    if (ServiceTime() + kTimeSlack >= showing_.closableAt) {
      Later([this, placement] { rewardReceived(placement); });
    } else {
      Log::Warning("ads: rewarded ad \"" + placement + "\" closed before its countdown ended: no reward");
    }
  }
  // Queued after the reward, so a handler of hidden runs when the reward has already been raised.
  Later([this, kind, placement] { EventsOf(kind).hidden(placement); });
}

// ---------------------------------------------------------------- frame

void LocalAdsProvider::Tick() {
  double now = ServiceTime();
  if (initializing_ && now >= initializedAt_) {
    initializing_ = false;
    initialized_ = true;
    // These join pending_ ahead of the swap below, so ready callbacks run in this same tick, after
    // events queued earlier.
    for (auto& onReady : onReady_) Later(std::move(onReady));
    onReady_.clear();
  }
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    Slot& slot = SlotOf(kind);
    // A load with no delay still waits for a tick to become Ready.
    if (slot.state != SlotState::Loading || now < slot.readyAt) continue;
    if (Chance(settings_.fillRate)) {
      slot.state = SlotState::Ready;
      Later([this, kind] { EventsOf(kind).loaded(); });
    } else {
      slot.state = SlotState::Empty;
      Later([this, kind] { EventsOf(kind).loadFailed(ad_error::kNoFill); });
    }
  }
  // Events raised by handlers (a show from a loaded handler, say) wait for the next tick.
  std::deque<std::function<void()>> due;
  // Swapping empties pending_ before any handler runs, so handlers can queue events without
  // changing the list being walked.
  due.swap(pending_);
  for (auto& event : due) event();
}

}  // namespace engine
