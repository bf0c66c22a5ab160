#include "game/services/ads_events.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/services/ads.h"
#include "engine/services/network.h"
#include "engine/services/services.h"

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

// ---------------------------------------------------------------- instance and lifecycle

AdsEvents* AdsEvents::Instance() {
  if (!instance && engine::World::HasCurrent()) instance = engine::FindObjectOfType<AdsEvents>();
  return instance.get();
}

void AdsEvents::Awake() {
  (void)resetRegistered;
  if (!instance) instance = this;
}

void AdsEvents::Start() { Subscribe(true); }

void AdsEvents::OnDestroy() { Subscribe(false); }

void AdsEvents::Subscribe(bool on) {
  if (on == subscribed) return;
  subscribed = on;
  engine::AdsProvider& ads = engine::Services::Ads();
  if (on) {
    ads.interstitial.hidden.Add(this, &AdsEvents::OnInterstitialHidden);
    ads.interstitial.displayFailed.Add(this, &AdsEvents::OnInterstitialDisplayFailed);
    ads.rewardReceived.Add(this, &AdsEvents::OnRewardReceived);
    ads.rewarded.hidden.Add(this, &AdsEvents::OnRewardedHidden);
    ads.rewarded.displayFailed.Add(this, &AdsEvents::OnRewardedDisplayFailed);
  } else {
    ads.interstitial.hidden.Remove(this, &AdsEvents::OnInterstitialHidden);
    ads.interstitial.displayFailed.Remove(this, &AdsEvents::OnInterstitialDisplayFailed);
    ads.rewardReceived.Remove(this, &AdsEvents::OnRewardReceived);
    ads.rewarded.hidden.Remove(this, &AdsEvents::OnRewardedHidden);
    ads.rewarded.displayFailed.Remove(this, &AdsEvents::OnRewardedDisplayFailed);
  }
}

void AdsEvents::OnInterstitialHidden(const std::string& /*placement*/) { InterstialDismissed(); }

void AdsEvents::OnInterstitialDisplayFailed(const std::string& placement, int code) {
  engine::Log::Info(fmt::format("AdsEvents: interstitial \"{}\" failed to display ({})", placement, code));
  InterstialDisplayFailed();
}

void AdsEvents::OnRewardReceived(const std::string& /*placement*/) { GetReward(); }

void AdsEvents::OnRewardedHidden(const std::string& /*placement*/) { RewardDismissed(); }

// A rewarded video that could not be shown is over for whoever offered it: no reward comes.
void AdsEvents::OnRewardedDisplayFailed(const std::string& /*placement*/, int /*code*/) { RewardDismissed(); }

// ---------------------------------------------------------------- rewarded placements

bool AdsEvents::TryShowRewarded(const std::string& placement) {
  engine::AdsProvider& ads = engine::Services::Ads();
  if (!ads.IsRewardedReady()) {
    if (ads.IsInitialized()) ads.LoadRewarded();  // does nothing while one is loading
    return false;
  }
  ads.ShowRewarded(placement);
  auto& reports = ReportEvents::Instance();
  const bool connection = ReportEvents::Connected();
  reports.SendAdsAvaliable(ReportEvents::AdsType::rewarded, placement, ReportEvents::Available::success, connection);
  reports.SendAdsStart(ReportEvents::AdsType::rewarded, placement, connection, "start");
  return true;
}

// ---------------------------------------------------------------- level timer

void AdsEvents::StartTimerRoutine() {
  if (routineTimer) StopCoroutine(routineTimer);
  routineTimer = isActiveAndEnabled() ? StartCoroutine(TimerRoutine()) : engine::RoutineHandle{};
}

engine::Routine AdsEvents::TimerRoutine() {
  timer = 0.0f;
  for (;;) {
    co_await engine::NextFrame{};
    timer += engine::Time::deltaTime();
  }
}

void AdsEvents::EndTimer() {
  if (routineTimer) StopCoroutine(routineTimer);
  routineTimer = {};
  time = static_cast<int>(std::fmod(timer, static_cast<float>(kSecondsPerMinute)));
  timer = 0.0f;
}

// ---------------------------------------------------------------- reports

AdsEvents::ReportEvents& AdsEvents::ReportEvents::Instance() {
  static ReportEvents reports;  // stateless: nothing to reset between tests
  return reports;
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

void AdsEvents::ReportEvents::SendLevelFinish(int level_number, const std::string& level_name, int level_count,
                                              int level_loop, bool level_random, const std::string& level_diff,
                                              const std::string& result, int time, int progress) {
  engine::Log::Info(
      fmt::format("ReportEvents level_finish level_number={} level_name={} level_count={} level_diff={} level_loop={} "
                  "level_random={} result={} time={} progress={}",
                  level_number, level_name, level_count, level_diff, level_loop, level_random, result, time, progress));
}

void AdsEvents::ReportEvents::SendAdsAvaliable(const std::string& ad_type, const std::string& placement,
                                               const std::string& result, bool connection) {
  engine::Log::Info(fmt::format("ReportEvents video_ads_available ad_type={} placement={} result={} connection={}",
                                ad_type, placement, result, connection));
}

void AdsEvents::ReportEvents::SendAdsStart(const std::string& ad_type, const std::string& placement, bool connection,
                                           const std::string& result) {
  engine::Log::Info(fmt::format("ReportEvents video_ads_started ad_type={} placement={} result={} connection={}",
                                ad_type, placement, result, connection));
}

void AdsEvents::ReportEvents::SendAdsWatch(const std::string& ad_type, const std::string& placement, bool connection,
                                           const std::string& result) {
  engine::Log::Info(fmt::format("ReportEvents video_ads_watch ad_type={} placement={} result={} connection={}", ad_type,
                                placement, result, connection));
}

bool AdsEvents::ReportEvents::Connected() {
  return engine::Network::reachability() != engine::NetworkReachability::NotReachable;
}
