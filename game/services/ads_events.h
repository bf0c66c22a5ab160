#pragma once
// AdsEvents: the one advertising component of the game, on the ad provider's port
// (engine/services/ads.h).
//   Start: the SDK key is set and the SDK started; once it is initialised, the consent dialog is
//          shown if consent applies and the player never closed it ("accepted"), the test devices
//          are set, the provider's callbacks are subscribed, one interstitial and one rewarded
//          video are loaded, and the rewarded keeper asks for a video every 10 s while none is
//          ready. The cool-down routine runs from Start too.
//   Callbacks: a load resets its kind's failure count; a failed load retries after 2^min(6, n)
//          seconds (n: that kind's consecutive failures); a failed display loads again at once;
//          a hidden ad raises its event and loads the next; a reward raises GetReward.
//   Events for the screens that offer ads: InterstialDismissed, GetReward (always before the
//          RewardDismissed of the same video), RewardDismissed.
//   Cool-down: after canShow goes false (a screen showed an interstitial), InterTime seconds pass
//          before canShow = (level number > 1).
//   Level timer: StartTimerRoutine (the menu hides), EndTimer (the level should be won), time.
// The screens show ads themselves: they test readiness and show through the static helpers below
// (which only forward to the provider), then subscribe to the events.
//
// On purpose:
//   - A display failure also ends the show for the screen that asked: an interstitial raises
//     InterstialDisplayFailed, a rewarded video RewardDismissed. Otherwise the screens would wait
//     for a dismissal that never comes (the result window after the photo, a reward button).
//   - The waits (back-off, keeper, cool-down) count the world's unscaled seconds (the same in a
//     replay), not game time: the result window hurries the game at three times its speed, which
//     must not shorten the cool-down.
//
// Lifetime: the provider's callbacks are member functions of this component (dropped with it);
// the static events do not own their subscribers (see engine/core/event.h). The events, flags,
// the instance and the level time are reset between tests (static registry).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/services/ads_build_settings.h"

namespace engine {
struct AdsSdkConfiguration;
}

class AdsEvents : public engine::Behaviour {
 public:
  // --- ad events (raising them with no subscriber is safe)
  static engine::Event<> InterstialDismissed;  // an interstitial was closed
  static engine::Event<> GetReward;            // a rewarded video earned its reward
  static engine::Event<> RewardDismissed;      // a rewarded video was closed, watched or not
  // An interstitial asked to show could not be: no dismissal will come for it.
  static engine::Event<> InterstialDisplayFailed;

  // --- ad units and the cool-down
  static inline const std::string interstitialAdUnitId = ads_build_settings::kInterstitialAdUnitId;
  static inline const std::string rewardedAdUnitId = ads_build_settings::kRewardedAdUnitId;
  // The cool-down allows the next optional interstitial; every screen that shows one clears it.
  static bool canShow;
  int InterTime = 0;  // seconds of the cool-down (set by the scene)
  // Warning: coupled to saved data (1 once the player closed the consent dialog).
  static inline const std::string _accepted = "accepted";

  // --- loading
  static constexpr int kLongestBackOffPower = 6;  // 2^6 = 64 s
  static constexpr float kRewardedKeeperSeconds = 10.0f;
  int retryAttempt = 0;   // consecutive failed interstitial loads
  int retryAttemptR = 0;  // consecutive failed rewarded loads
  // Seconds before the next try after `failures` failed loads in a row: 2, 4, ... 64, 64 ...
  static float BackOffSeconds(int failures);
  void LoadInterstitial();
  void LoadRewardedAd();

  // --- consent
  // The consent dialog's closing callback: stores "accepted" and tells the SDK of the consent.
  static void TermsOfServiceDialogClosed();

  // --- the level timer
  // Seconds part (below a minute) of the level time last measured by EndTimer.
  static int time;
  static constexpr int kSecondsPerMinute = 60;
  float timer = 0.0f;  // seconds counted by the running timer
  // Restarts the timer (the menu hides at the start of play).
  void StartTimerRoutine();
  // Stops it: time = the whole part of (timer mod 60); timer = 0 (the level should be won).
  void EndTimer();

  // --- showing (placements test readiness, then show; nothing is loaded here)
  static bool IsRewardedReady();
  // Asks for a rewarded video now unless one is ready or on its way (the keeper does so anyway).
  static void RequestRewarded();
  static void ShowRewarded(const std::string& placement);
  static bool IsInterstitialReady();
  static void ShowInterstitial(const std::string& placement);
  // A rewarded placement's opening: when a video is ready, shows it for `placement` and reports
  // "video_ads_available" ("success") and "video_ads_started" ("start"); the caller then
  // subscribes to GetReward and RewardDismissed. When none is ready: false and no report.
  static bool TryShowRewarded(const std::string& placement);

  // --- the instance
  static engine::Ref<AdsEvents> instance;
  // The object in the loaded scenes (found when not yet known), or null.
  static AdsEvents* Instance();

  // --- lifecycle
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  // --- reports (the event analytics SDK, see report_events.cpp)
  class ReportEvents {
   public:
    struct AdsType {
      static inline const std::string inter = "interstitial";
      static inline const std::string rewarded = "rewarded";
    };
    struct Available {
      static inline const std::string success = "success";
      static inline const std::string not_available = "not_available";
    };

    static ReportEvents& Instance();

    void SendLevelStart(int level_number, const std::string& level_name, int level_count, int level_loop,
                        bool level_random, const std::string& level_diff);
    void SendLevelFinish(int level_number, const std::string& level_name, int level_count, int level_loop,
                         bool level_random, const std::string& level_diff, const std::string& result, int time,
                         int progress);
    void SendAdsAvaliable(const std::string& ad_type, const std::string& placement, const std::string& result,
                          bool connection);
    void SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection,
                      const std::string& result);
    void SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection,
                      const std::string& result);
    // The same with the connection read from the reachability port.
    void SendAdsAvaliable(const std::string& ad_type, const std::string& placement, const std::string& result);
    void SendAdsStart(const std::string& ad_type, const std::string& placement);
    void SendAdsWatch(const std::string& ad_type, const std::string& placement, const std::string& result);
  };

 private:
  // --- start-up (ads_events.cpp)
  void ConsentCheck(const engine::AdsSdkConfiguration& configuration);
  void OnAdSdkInitialized();
  engine::Routine CoolDownRoutine();
  engine::Routine RewardedKeeperRoutine();
  bool subscribed = false;

  // --- the provider's callbacks (ads_events_callbacks.cpp)
  void SubscribeCallbacks();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed(int errorCode);
  void OnInterstitialDisplayFailed(const std::string& placement, int errorCode);
  void OnInterstitialHidden(const std::string& placement);
  void OnRewardedLoaded();
  void OnRewardedLoadFailed(int errorCode);
  void OnRewardedDisplayFailed(const std::string& placement, int errorCode);
  void OnRewardedDisplayed(const std::string& placement);
  void OnRewardedClicked(const std::string& placement);
  void OnRewardedHidden(const std::string& placement);
  void OnRewardReceived(const std::string& placement);
  engine::Routine LoadAfter(float seconds, bool interstitial);

  // --- level timer
  engine::Routine TimerRoutine();
  engine::RoutineHandle routineTimer;
  static const bool resetRegistered;
};
