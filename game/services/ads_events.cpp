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

void AdsEvents::Start() { EnsureBridge(); }

// ---------------------------------------------------------------- the provider bridge

namespace {

// The bridge's handlers, keyed by this tag (not an engine object: they are not tied to any).
const char kBridge = 0;
engine::EventKey Key(const char* name) { return {&kBridge, name}; }
// The provider the bridge is laid on (compared by address only, never followed).
const void* g_bridged = nullptr;
const bool kBridgeReset = engine::StaticRegistry::Register("AdsEvents.bridge", [] { g_bridged = nullptr; });

}  // namespace

void AdsEvents::EnsureBridge() {
  (void)kBridgeReset;
  engine::AdsProvider& ads = engine::Services::Ads();
  if (g_bridged == &ads) return;
  g_bridged = &ads;
  ads.interstitial.hidden.Add(Key("interstitial hidden"), [&ads](const std::string&) {
    InterstialDismissed();
    ads.LoadInterstitial();
  });
  ads.interstitial.displayFailed.Add(Key("interstitial failed"), [](const std::string& placement, int code) {
    engine::Log::Info(fmt::format("AdsEvents: interstitial \"{}\" failed to display ({})", placement, code));
    InterstialDisplayFailed();
  });
  ads.rewardReceived.Add(Key("reward"), [](const std::string&) { GetReward(); });
  ads.rewarded.hidden.Add(Key("rewarded hidden"), [&ads](const std::string&) {
    RewardDismissed();
    ads.LoadRewarded();
  });
  // A rewarded video that could not be shown is over for whoever offered it: no reward comes.
  ads.rewarded.displayFailed.Add(Key("rewarded failed"), [](const std::string&, int) { RewardDismissed(); });
}

// ---------------------------------------------------------------- showing

bool AdsEvents::IsRewardedReady() {
  EnsureBridge();
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsRewardedReady()) return true;
  if (ads.IsInitialized()) ads.LoadRewarded();
  return false;
}

void AdsEvents::RequestRewarded() {
  EnsureBridge();
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsInitialized() && !ads.IsRewardedReady()) ads.LoadRewarded();
}

bool AdsEvents::IsInterstitialReady() {
  EnsureBridge();
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsInterstitialReady()) return true;
  if (ads.IsInitialized()) ads.LoadInterstitial();
  return false;
}

void AdsEvents::ShowRewarded(const std::string& placement) {
  EnsureBridge();
  engine::Services::Ads().ShowRewarded(placement);
}

void AdsEvents::ShowInterstitial(const std::string& placement) {
  EnsureBridge();
  engine::Services::Ads().ShowInterstitial(placement);
}

bool AdsEvents::TryShowRewarded(const std::string& placement) {
  if (!IsRewardedReady()) return false;
  ShowRewarded(placement);
  ReportEvents& reports = ReportEvents::Instance();
  reports.SendAdsAvaliable(ReportEvents::AdsType::rewarded, placement, ReportEvents::Available::success);
  reports.SendAdsStart(ReportEvents::AdsType::rewarded, placement);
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

namespace {
bool Connected() { return engine::Network::reachability() != engine::NetworkReachability::NotReachable; }
}  // namespace

void AdsEvents::ReportEvents::SendAdsAvaliable(const std::string& ad_type, const std::string& placement,
                                               const std::string& result) {
  SendAdsAvaliable(ad_type, placement, result, Connected());
}

void AdsEvents::ReportEvents::SendAdsStart(const std::string& ad_type, const std::string& placement) {
  SendAdsStart(ad_type, placement, Connected(), "start");
}

void AdsEvents::ReportEvents::SendAdsWatch(const std::string& ad_type, const std::string& placement,
                                           const std::string& result) {
  SendAdsWatch(ad_type, placement, Connected(), result);
}
