#pragma once
// The advertising port: interstitial and rewarded ads from one mediation provider.
//
// Every call returns at once; outcomes arrive later through the events below, from the frame
// loop (never from inside the call that caused them). So a caller may show an ad first and then
// subscribe its handlers, and it always hears how the show ended: hidden, or failed to display.
//
// A rewarded show ends with rewardReceived followed by hidden when the player has watched it to
// the end, with hidden alone when it was closed before its reward; a failed show raises only
// failed to display. A shown ad is used up: load the next one.
//
// Start-up: set the SDK key, then Initialize; once initialised, configuration() tells whether a
// consent dialog applies where the player is. The test devices and the player's consent may be
// set at any time (a provider without such notions ignores them).
//
// Lifetime: the events belong to the provider object and do not own their subscribers (see
// engine/core/event.h: engine objects are dropped when destroyed, others must remove themselves).
// Installing another provider in Services leaves the old subscriptions on the old provider:
// subscribe after the provider is installed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };
const char* AdKindName(AdKind kind);  // "interstitial", "rewarded"

// Error codes of the local provider. A real SDK reports its own codes through the same events.
namespace ad_error {
constexpr int kNotInitialized = -1;    // load before Initialize
constexpr int kNoFill = 204;           // the network had no ad to give
constexpr int kNotReady = -24;         // show without a loaded ad
constexpr int kAlreadyShowing = -23;   // show while another ad is on screen
constexpr int kDisplayFailed = -5001;  // the ad could not be shown
}  // namespace ad_error

// What one kind of ad reports.
struct AdEvents {
  Event<> loaded;
  Event<int> loadFailed;                         // error code
  Event<const std::string&, int> displayFailed;  // placement, error code
  Event<const std::string&> displayed;           // placement
  Event<const std::string&> clicked;             // placement
  Event<const std::string&> hidden;              // placement
};

// Whether the SDK must ask for consent where the player is.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

// What the SDK knows about its set-up once it is initialised.
struct AdsSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

class AdsProvider {
 public:
  virtual ~AdsProvider() = default;

  // --- start-up
  virtual void SetSdkKey(const std::string& /*key*/) {}
  // onReady runs once the provider can load ads.
  virtual void Initialize(std::function<void()> onReady) = 0;
  virtual bool IsInitialized() const = 0;
  // Meaningful once initialised.
  virtual AdsSdkConfiguration configuration() const { return {}; }
  virtual void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& /*ids*/) {}
  virtual void SetHasUserConsent(bool /*consent*/) {}

  // --- interstitial
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  // --- rewarded
  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  // --- events
  AdEvents interstitial;
  AdEvents rewarded;
  Event<const std::string&> rewardReceived;  // placement of the rewarded ad that was watched

  AdEvents& EventsOf(AdKind kind) { return kind == AdKind::Interstitial ? interstitial : rewarded; }
};

}  // namespace engine
