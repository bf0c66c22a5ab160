#pragma once
// AdsEvents: the advertising module and its analytics reports.
// Stand-in: of the reports (ReportEvents) the level start and the three rewarded-video reports
// exist, each written to the platform log as one line until the analytics ports are wired in:
//   "ReportEvents level_start level_number={n} level_name={name} level_count={n} level_diff={text}
//    level_loop={n} level_random={true|false}"
//   "ReportEvents video_ads_available ad_type={type} placement={p} result={r} connection={true|false}"
//   "ReportEvents video_ads_started ad_type={type} placement={p} result={r} connection={true|false}"
//   "ReportEvents video_ads_watch ad_type={type} placement={p} result={r} connection={true|false}"
// (one line each, parameters in the report's order).
// Stand-in: of the ads, only the rewarded video's calls and its two events exist, over the ad
// service (engine::Services::Ads()); the interstitials, consent, the cool-down and the level timer
// are still to be built. Readiness asks for a load when none is loaded or loading, and every
// rewarded video that closes asks for the next, so a video is ready a moment after the service
// has started. A video that fails to display ends like a dismissed one (RewardDismissed), so a
// screen waiting for it ends its subscriptions.
//
// Lifetime: GetReward and RewardDismissed are static and cleared between tests (static registry);
// subscribers remove their handlers in whichever of the two runs first (engine objects that forget
// are skipped once freed, see engine/core/event.h).
#include <string>

#include "engine/core/event.h"

class AdsEvents {
 public:
  // --- rewarded videos
  // Warning: a build setting of the ad network (16 lowercase hexadecimal characters).
  static inline const std::string rewardedAdUnitId = "5f2c8a91d04e7b36";
  static inline engine::Event<> GetReward;        // the video earned its reward (comes before the close)
  static inline engine::Event<> RewardDismissed;  // the video closed, watched or not
  // The SDK's readiness test (a load is asked for when none is loaded or loading).
  static bool IsRewardedReady();
  // The SDK's show call for a placement; GetReward and RewardDismissed follow from later frames.
  static void ShowRewarded(const std::string& placement);
  // A placement's opening: when a video is ready, shows it and reports "video_ads_available"
  // ("success") and "video_ads_started" ("start"); false, with no report, when none is ready.
  static bool TryShowRewarded(const std::string& placement);

  class ReportEvents {
   public:
    static ReportEvents& Instance();

    void SendLevelStart(int level_number, const std::string& level_name, int level_count, int level_loop,
                        bool level_random, const std::string& level_diff);
    static std::string LevelStartLine(int level_number, const std::string& level_name, int level_count, int level_loop,
                                      bool level_random, const std::string& level_diff);

    // The rewarded-video reports (the ad type is "rewarded" or "interstitial").
    void SendAdsAvaliable(const std::string& ad_type, const std::string& placement, const std::string& result,
                          bool connection);
    void SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection,
                      const std::string& result);
    void SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection,
                      const std::string& result);
    static std::string AdsLine(const std::string& event, const std::string& ad_type, const std::string& placement,
                               const std::string& result, bool connection);
    // Whether the internet is reachable (the reports' connection flag).
    static bool Connected();
  };
};
