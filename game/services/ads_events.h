#pragma once
// AdsEvents: the advertising module and its analytics reports.
// Stand-in: the advertising component itself (consent, loading with back-off, the cool-down
// routine and the level timer) is still to be built. What exists:
//   - the static events and flag the placements use (GetReward, RewardDismissed,
//     InterstialDismissed, canShow), raised from the ad provider's callbacks for the ads shown
//     through ShowRewarded and ShowInterstitial below;
//   - IsRewardedReady / IsInterstitialReady, which also ask the provider to load one when none is
//     ready (in place of the component's keeper routine);
//   - of the reports (ReportEvents), the level start and the three ad reports, written to the
//     platform log as one line each until the analytics ports are wired in:
//   "ReportEvents level_start level_number={n} level_name={name} level_count={n} level_diff={text}
//    level_loop={n} level_random={true|false}"
//   "ReportEvents video_ads_available ad_type={type} placement={placement} result=success"
//   "ReportEvents video_ads_started ad_type={type} placement={placement} result=start"
//   "ReportEvents video_ads_watch ad_type={type} placement={placement} result={watched|canceled}"
//
// Lifetime: the events do not own their subscribers (see engine/core/event.h); they and canShow
// are reset between tests (static registry).
#include <string>

#include "engine/core/event.h"

class AdsEvents {
 public:
  // --- events for the placements (Part of the rewarded-video pattern: subscribe both right after
  // showing, end both in whichever runs first)
  static engine::Event<> GetReward;            // a rewarded video earned its reward
  static engine::Event<> RewardDismissed;      // a rewarded video was closed, watched or not
  static engine::Event<> InterstialDismissed;  // an interstitial was closed
  // The cool-down allows the next optional interstitial.
  static bool canShow;

  // --- showing
  static bool IsRewardedReady();
  // Asks for a rewarded video unless one is ready or loading (the component's keeper does this
  // every few seconds; screens that offer videos call it when they open).
  static void RequestRewarded();
  static void ShowRewarded(const std::string& placement);
  static bool IsInterstitialReady();
  static void ShowInterstitial(const std::string& placement);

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
    static std::string LevelStartLine(int level_number, const std::string& level_name, int level_count, int level_loop,
                                      bool level_random, const std::string& level_diff);
    void SendAdsAvaliable(const std::string& adType, const std::string& placement, const std::string& result);
    void SendAdsStart(const std::string& adType, const std::string& placement);
    void SendAdsWatch(const std::string& adType, const std::string& placement, const std::string& result);
  };

 private:
  static const bool resetRegistered;
};
