#pragma once
// AdsEvents: the advertising module and its analytics reports.
// Stand-in: what the screens and the barbershop call, until the advertising module is built on
// the same names.
//   - The ad events. A bridge turns the ad provider's callbacks into them (interstitial hidden:
//     InterstialDismissed; interstitial failed to display: InterstialDisplayFailed; reward
//     received: GetReward; rewarded hidden or failed to display: RewardDismissed). The bridge is
//     laid once per provider, by the AdsEvents object of the gameplay scene when it starts or by
//     the first ready check or show below, so each callback raises its event once.
//   - IsRewardedReady / IsInterstitialReady also ask the provider to load one when none is ready
//     (in place of the module's keeper routine); RequestRewarded asks without checking;
//     ShowRewarded / ShowInterstitial show through the provider. A hidden ad asks for the next.
//   - TryShowRewarded, the opening the reward screens share: the ready check, the show and the
//     two reports a rewarded placement makes when it shows a video.
//   - canShow, the ad unit ids (the provider is addressed by placement; the ids only name the
//     units in reports) and the level timer (StartTimerRoutine, EndTimer, time).
//   - The reports (ReportEvents) as platform log lines until the analytics ports are wired in:
//       "ReportEvents level_start level_number={n} level_name={name} level_count={n} level_diff={text}
//        level_loop={n} level_random={true|false}"
//       "ReportEvents level_finish <the same six> result={win|lose} time={n} progress={n}"
//       "ReportEvents video_ads_available ad_type={type} placement={p} result={r} connection={bool}"
//       "ReportEvents video_ads_started ad_type={type} placement={p} result={r} connection={bool}"
//       "ReportEvents video_ads_watch ad_type={type} placement={p} result={r} connection={bool}"
//
// Lifetime: the static events do not own their subscribers (see engine/core/event.h); they, the
// flags, the instance and the bridge are reset between tests. The bridge's handlers belong to the
// provider they were laid on and go with it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class AdsEvents : public engine::Behaviour {
 public:
  // --- ad events (raising them with no subscriber is safe)
  static engine::Event<> InterstialDismissed;  // an interstitial was closed
  static engine::Event<> GetReward;            // a rewarded video earned its reward
  static engine::Event<> RewardDismissed;      // a rewarded video was closed, watched or not
  // An interstitial asked to show could not be: no dismissal will come for it.
  static engine::Event<> InterstialDisplayFailed;

  // --- ad units and the cool-down
  static inline const std::string interstitialAdUnitId = "0000000000000001";
  static inline const std::string rewardedAdUnitId = "0000000000000002";
  // The cool-down allows the next optional interstitial; every screen that shows one clears it.
  static bool canShow;

  // --- the level timer
  // Seconds part (below a minute) of the level time last measured by EndTimer.
  static int time;
  static constexpr int kSecondsPerMinute = 60;
  float timer = 0.0f;  // seconds counted by the running timer
  // Restarts the timer (the menu hides at the start of play).
  void StartTimerRoutine();
  // Stops it: time = the whole part of (timer mod 60); timer = 0 (the level should be won).
  void EndTimer();

  // --- showing
  static bool IsRewardedReady();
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

  // --- reports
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

    static std::string LevelStartLine(int level_number, const std::string& level_name, int level_count, int level_loop,
                                      bool level_random, const std::string& level_diff);
  };

 private:
  // Lays the provider bridge unless it is laid on the current provider.
  static void EnsureBridge();

  engine::Routine TimerRoutine();
  engine::RoutineHandle routineTimer;
  static const bool resetRegistered;
};
