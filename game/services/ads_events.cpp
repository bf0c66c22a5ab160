#include "game/services/ads_events.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/services/ads.h"
#include "engine/services/network.h"
#include "engine/services/services.h"

namespace {

const bool kRegistered = engine::StaticRegistry::Register("game.AdsEvents", [] {
  AdsEvents::GetReward.Clear();
  AdsEvents::RewardDismissed.Clear();
});

constexpr const char* kRewarded = "rewarded";

// The one rewarded video on screen: its provider events are turned into AdsEvents' events until
// it closes. The key's owner is this file's marker, not an object: the handlers remove themselves.
const int kBridgeOwner = 0;
const engine::EventKey kOnReward{&kBridgeOwner, "AdsEvents.reward"};
const engine::EventKey kOnHidden{&kBridgeOwner, "AdsEvents.hidden"};
const engine::EventKey kOnFailed{&kBridgeOwner, "AdsEvents.failed"};

void EndBridge(engine::AdsProvider& ads) {
  ads.rewardReceived.Remove(kOnReward);
  ads.rewarded.hidden.Remove(kOnHidden);
  ads.rewarded.displayFailed.Remove(kOnFailed);
}

void Closed() {
  engine::AdsProvider& ads = engine::Services::Ads();
  EndBridge(ads);
  AdsEvents::RewardDismissed();
  ads.LoadRewarded();  // the next one
}

}  // namespace

// --- rewarded videos ---

bool AdsEvents::IsRewardedReady() {
  (void)kRegistered;
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsRewardedReady()) return true;
  if (ads.IsInitialized()) ads.LoadRewarded();  // does nothing while one is loading
  return false;
}

void AdsEvents::ShowRewarded(const std::string& placement) {
  engine::AdsProvider& ads = engine::Services::Ads();
  EndBridge(ads);  // a bridge left from an earlier provider state never doubles the events
  ads.rewardReceived.Add(kOnReward, [](const std::string&) { AdsEvents::GetReward(); });
  ads.rewarded.hidden.Add(kOnHidden, [](const std::string&) { Closed(); });
  ads.rewarded.displayFailed.Add(kOnFailed, [](const std::string&, int) { Closed(); });
  ads.ShowRewarded(placement);
}

bool AdsEvents::TryShowRewarded(const std::string& placement) {
  if (!IsRewardedReady()) return false;
  ShowRewarded(placement);
  auto& reports = ReportEvents::Instance();
  const bool connection = ReportEvents::Connected();
  reports.SendAdsAvaliable(kRewarded, placement, "success", connection);
  reports.SendAdsStart(kRewarded, placement, connection, "start");
  return true;
}

// --- reports ---

AdsEvents::ReportEvents& AdsEvents::ReportEvents::Instance() {
  static ReportEvents instance;  // stateless: nothing to reset between tests
  return instance;
}

std::string AdsEvents::ReportEvents::LevelStartLine(int level_number, const std::string& level_name, int level_count,
                                                    int level_loop, bool level_random, const std::string& level_diff) {
  return fmt::format(
      "ReportEvents level_start level_number={} level_name={} level_count={} level_diff={} level_loop={} "
      "level_random={}",
      level_number, level_name, level_count, level_diff, level_loop, level_random);
}

void AdsEvents::ReportEvents::SendLevelStart(int level_number, const std::string& level_name, int level_count,
                                             int level_loop, bool level_random, const std::string& level_diff) {
  engine::Log::Info(LevelStartLine(level_number, level_name, level_count, level_loop, level_random, level_diff));
}

std::string AdsEvents::ReportEvents::AdsLine(const std::string& event, const std::string& ad_type,
                                             const std::string& placement, const std::string& result, bool connection) {
  return fmt::format("ReportEvents {} ad_type={} placement={} result={} connection={}", event, ad_type, placement,
                     result, connection);
}

void AdsEvents::ReportEvents::SendAdsAvaliable(const std::string& ad_type, const std::string& placement,
                                               const std::string& result, bool connection) {
  engine::Log::Info(AdsLine("video_ads_available", ad_type, placement, result, connection));
}

void AdsEvents::ReportEvents::SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection,
                                           const std::string& result) {
  engine::Log::Info(AdsLine("video_ads_started", ad_type, placement, result, connection));
}

void AdsEvents::ReportEvents::SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection,
                                           const std::string& result) {
  engine::Log::Info(AdsLine("video_ads_watch", ad_type, placement, result, connection));
}

bool AdsEvents::ReportEvents::Connected() {
  return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}
