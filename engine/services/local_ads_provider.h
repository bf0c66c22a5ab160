#pragma once
// The default ad provider: no network, ads simulated in game.
//
// Initialize completes after settings.initDelaySeconds; its configuration says that consent
// applies unless settings.consentApplies is false. A load takes settings.loadDelaySeconds (a slow
// load: make it long); then it fills with probability fillRate (else load failed with
// ad_error::kNoFill). Showing a loaded ad fails with probability displayFailureRate
// (ad_error::kDisplayFailed); otherwise the ad is put on screen by Services::Presenter() with a
// countdown (interstitialSeconds or rewardedSeconds), raising displayed, and when the presenter
// closes it, rewardReceived (rewarded ads closed after their countdown only) and then hidden. With
// probability earlyCloseRate a rewarded ad can be closed at once (skippable): the presenter gets
// no countdown, so an unattended run closes it at once, before its reward. Showing without a loaded ad, or while
// another ad is on screen, reports failed to display (kNotReady, kAlreadyShowing) so the caller's dismissal path still
// runs. Loading while an ad of that kind is loading or loaded does nothing. Chances are drawn from engine::Random;
// times are unscaled.
//
// Everything advances once per frame through a hidden ticker object (service_ticker.h), so it
// works in any world that runs frames, the test world included.
//
// Lifetime: made by Create() and owned through shared pointers (the ticker and the presenter's
// close callback hold it weakly and do nothing once it is gone).
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/services/ads.h"
#include "engine/services/service_ticker.h"

namespace engine {

struct LocalAdsSettings {
  float fillRate = 1.0f;             // chance that a load fills, 0..1
  float loadDelaySeconds = 1.0f;     // how long a load takes
  float displayFailureRate = 0.0f;   // chance that showing a loaded ad fails, 0..1
  float initDelaySeconds = 0.0f;     // how long Initialize takes (0: the next frame)
  float interstitialSeconds = 3.0f;  // countdown before an interstitial can be closed
  float rewardedSeconds = 5.0f;      // countdown before a rewarded ad can be closed (and rewards)
  float earlyCloseRate = 0.0f;       // chance that a rewarded ad can be closed at once, 0..1
  bool consentApplies = true;        // the player is where a consent dialog is required
};

class LocalAdsProvider final : public AdsProvider,
                               public Tickable,
                               public std::enable_shared_from_this<LocalAdsProvider> {
 public:
  static std::shared_ptr<LocalAdsProvider> Create(LocalAdsSettings settings = {});

  // --- settings (take effect from the next load or show)
  const LocalAdsSettings& settings() const { return settings_; }
  void SetSettings(const LocalAdsSettings& settings);
  void SetFillRate(float rate);
  void SetLoadDelay(float seconds);
  void SetDisplayFailureRate(float rate);
  void SetEarlyCloseRate(float rate);

  // --- AdsProvider
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Initialize(std::function<void()> onReady) override;
  bool IsInitialized() const override { return initialized_; }
  AdsSdkConfiguration configuration() const override;
  void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override;
  void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  void LoadInterstitial() override { Load(AdKind::Interstitial); }
  bool IsInterstitialReady() const override { return SlotOf(AdKind::Interstitial).state == SlotState::Ready; }
  void ShowInterstitial(const std::string& placement) override { Show(AdKind::Interstitial, placement); }
  void LoadRewarded() override { Load(AdKind::Rewarded); }
  bool IsRewardedReady() const override { return SlotOf(AdKind::Rewarded).state == SlotState::Ready; }
  void ShowRewarded(const std::string& placement) override { Show(AdKind::Rewarded, placement); }

  // --- state
  bool IsShowing() const { return showing_.active; }
  const std::string& sdkKey() const { return sdkKey_; }
  // Every identifier set so far, in order (the SDK takes them one call at a time).
  const std::vector<std::string>& testDevices() const { return testDevices_; }
  // What the game last said about consent; empty until it said anything.
  std::optional<bool> hasUserConsent() const { return hasUserConsent_; }
  void Tick() override;

 private:
  enum class SlotState { Empty, Loading, Ready };
  struct Slot {
    SlotState state = SlotState::Empty;
    double readyAt = 0.0;
  };
  struct Showing {
    bool active = false;
    uint64_t id = 0;
    AdKind kind = AdKind::Interstitial;
    std::string placement;
    double closableAt = 0.0;
  };

  explicit LocalAdsProvider(LocalAdsSettings settings);
  void Load(AdKind kind);
  void Show(AdKind kind, const std::string& placement);
  void OnClosed(uint64_t showId);
  void Later(std::function<void()> event);
  void EnsureTicker();
  Slot& SlotOf(AdKind kind) { return kind == AdKind::Interstitial ? interstitialSlot_ : rewardedSlot_; }
  const Slot& SlotOf(AdKind kind) const { return kind == AdKind::Interstitial ? interstitialSlot_ : rewardedSlot_; }

  LocalAdsSettings settings_;
  std::string sdkKey_;
  std::vector<std::string> testDevices_;
  std::optional<bool> hasUserConsent_;
  bool initializing_ = false;
  bool initialized_ = false;
  double initializedAt_ = 0.0;
  std::vector<std::function<void()>> onReady_;
  Slot interstitialSlot_;
  Slot rewardedSlot_;
  Showing showing_;
  uint64_t nextShowId_ = 1;
  std::deque<std::function<void()>> pending_;  // events raised at the next tick, in order
  TickerLink ticker_;
};

}  // namespace engine
