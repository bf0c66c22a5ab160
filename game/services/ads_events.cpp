#include "game/services/ads_events.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"

engine::Event<> AdsEvents::GetReward;
engine::Event<> AdsEvents::RewardDismissed;
engine::Event<> AdsEvents::InterstialDismissed;
bool AdsEvents::canShow = false;
const bool AdsEvents::resetRegistered = engine::StaticRegistry::Register("AdsEvents", [] {
  GetReward.Clear();
  RewardDismissed.Clear();
  InterstialDismissed.Clear();
  canShow = false;
});

namespace {

// The provider's callbacks for one shown ad, turned into the static events. Keyed by this tag so
// each show removes the previous show's handlers; they end themselves when the ad is gone.
const char kBridge = 0;
engine::EventKey Key(const char* name) { return {&kBridge, name}; }

void EndBridge(engine::AdsProvider& ads) {
  ads.rewardReceived.Remove(Key("reward"));
  ads.rewarded.hidden.Remove(Key("hidden"));
  ads.rewarded.displayFailed.Remove(Key("failed"));
  ads.interstitial.hidden.Remove(Key("hidden"));
  ads.interstitial.displayFailed.Remove(Key("failed"));
}

}  // namespace

bool AdsEvents::IsRewardedReady() {
  (void)resetRegistered;
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsRewardedReady()) return true;
  if (ads.IsInitialized()) ads.LoadRewarded();
  return false;
}

void AdsEvents::RequestRewarded() {
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsInitialized() && !ads.IsRewardedReady()) ads.LoadRewarded();
}

bool AdsEvents::IsInterstitialReady() {
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsInterstitialReady()) return true;
  if (ads.IsInitialized()) ads.LoadInterstitial();
  return false;
}

void AdsEvents::ShowRewarded(const std::string& placement) {
  engine::AdsProvider& ads = engine::Services::Ads();
  EndBridge(ads);
  ads.rewardReceived.Add(Key("reward"), [](const std::string&) { GetReward(); });
  ads.rewarded.hidden.Add(Key("hidden"), [&ads](const std::string&) {
    EndBridge(ads);
    RewardDismissed();
    ads.LoadRewarded();
  });
  ads.rewarded.displayFailed.Add(Key("failed"), [&ads](const std::string&, int) {
    EndBridge(ads);
    ads.LoadRewarded();
  });
  ads.ShowRewarded(placement);
}

void AdsEvents::ShowInterstitial(const std::string& placement) {
  engine::AdsProvider& ads = engine::Services::Ads();
  EndBridge(ads);
  ads.interstitial.hidden.Add(Key("hidden"), [&ads](const std::string&) {
    EndBridge(ads);
    InterstialDismissed();
    ads.LoadInterstitial();
  });
  ads.interstitial.displayFailed.Add(Key("failed"), [&ads](const std::string&, int) {
    EndBridge(ads);
    ads.LoadInterstitial();
  });
  ads.ShowInterstitial(placement);
}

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

void AdsEvents::ReportEvents::SendAdsAvaliable(const std::string& adType, const std::string& placement,
                                               const std::string& result) {
  engine::Log::Info(
      fmt::format("ReportEvents video_ads_available ad_type={} placement={} result={}", adType, placement, result));
}

void AdsEvents::ReportEvents::SendAdsStart(const std::string& adType, const std::string& placement) {
  engine::Log::Info(
      fmt::format("ReportEvents video_ads_started ad_type={} placement={} result=start", adType, placement));
}

void AdsEvents::ReportEvents::SendAdsWatch(const std::string& adType, const std::string& placement,
                                           const std::string& result) {
  engine::Log::Info(
      fmt::format("ReportEvents video_ads_watch ad_type={} placement={} result={}", adType, placement, result));
}
