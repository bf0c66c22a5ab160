/*
 * Funnels reports from the four ports into Write as records, and puts every answer off through one
 * deferred queue. Reports reach Write before the call returns, while announcements and callbacks
 * go through Later. The social start-up has its own small state: not started, starting, ready,
 * with callers waiting in a list until it is ready.
 */
#include "engine/services/analytics_recorder.h"

namespace engine {

AnalyticsRecorder::AnalyticsRecorder() : answers_(DeferredCalls::Create("analytics")) {}

void AnalyticsRecorder::LogEvent(const std::string& name, const AnalyticsParams& params) {
  Write({analytics_sdk::kEvents, name, params});
}

void AnalyticsRecorder::TrackEvent(const std::string& name, const AnalyticsParams& params) {
  Write({analytics_sdk::kAttribution, name, params});
}

void AnalyticsRecorder::LogAppEvent(const std::string& name, const AnalyticsParams& params) {
  Write({analytics_sdk::kSocial, name, params});
}

// ---------------------------------------------------------------- progression

void AnalyticsRecorder::Initialize() {
  Later([this] {
    // Checked when the deferred call runs, not when Initialize is called, so a configuration that
    // arrives in between is still announced.
    if (RemoteConfigDelivered()) remoteConfigsUpdated();
  });
}

void AnalyticsRecorder::Progression(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, const std::string& progression03,
                                    std::optional<int> score) {
  // The first name is recorded even when empty; the others only when they hold text. The score
  // depends on being given, not on its value: Complete with "World_1" and score 0 writes
  // "progression_complete" {progression01: "World_1", score: 0}.
  AnalyticsParams params{{"progression01", progression01}};
  if (!progression02.empty()) params.Set("progression02", progression02);
  if (!progression03.empty()) params.Set("progression03", progression03);
  if (score) params.Set("score", *score);
  Write({analytics_sdk::kProgression, std::string("progression_") + ProgressionStatusName(status), params});
}

void AnalyticsRecorder::Design(const std::string& eventId, std::optional<double> value) {
  AnalyticsParams params;
  // Tests whether a value was given, so 0.0 is recorded and only an absent value leaves the
  // parameters empty.
  if (value) params.Set("value", *value);
  Write({analytics_sdk::kProgression, eventId, params});
}

void AnalyticsRecorder::Ad(AdAction action, AnalyticsAdType type, const std::string& adSdkName,
                           const std::string& placement) {
  Write({analytics_sdk::kProgression,
         std::string("ad_") + AdActionName(action),
         {{"adType", AnalyticsAdTypeName(type)}, {"adSdkName", adSdkName}, {"placement", placement}}});
}

void AnalyticsRecorder::Resource(ResourceFlow flow, const std::string& currency, double amount,
                                 const std::string& itemType, const std::string& itemId) {
  Write({analytics_sdk::kProgression,
         std::string("resource_") + ResourceFlowName(flow),
         {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}}});
}

void AnalyticsRecorder::Business(const std::string& currency, int amountInCents, const std::string& itemType,
                                 const std::string& itemId, const std::string& cartType) {
  Write({analytics_sdk::kProgression,
         "business",
         {{"currency", currency},
          {"amount", amountInCents},
          {"itemType", itemType},
          {"itemId", itemId},
          {"cartType", cartType}}});
}

std::string AnalyticsRecorder::GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const {
  const RemoteConfig* config = RemoteConfigNow();
  // The caller's default is used while no configuration is in force; otherwise the configuration
  // gets the default too and decides about a missing key.
  return config ? config->Get(key, defaultValue) : defaultValue;
}

std::string AnalyticsRecorder::AbVariantId() const {
  const RemoteConfig* config = RemoteConfigNow();
  return config ? config->abVariant : "";
}

// ---------------------------------------------------------------- social

void AnalyticsRecorder::Initialize(std::function<void()> onInitialized) {
  // Once ready, a further call starts nothing again, but its callback still waits for the queue,
  // so callers see the same order of events as on the first start.
  if (socialInitialized_) {
    if (onInitialized) Later(std::move(onInitialized));
    return;
  }
  // Comes before the check for a start under way, so a second caller is not lost: two calls in a
  // row leave two callbacks in the list and one deferred start that runs both in order.
  if (onInitialized) onSocialInitialized_.push_back(std::move(onInitialized));
  if (socialInitializing_) return;
  socialInitializing_ = true;
  Later([this] {
    socialInitializing_ = false;
    // Set before the callbacks run, so that they find IsInitialized true.
    socialInitialized_ = true;
    // The list is taken out first because a callback may call Initialize again. That call sees the
    // ready state and goes to Later, leaving the list being walked alone.
    auto waiting = std::move(onSocialInitialized_);
    onSocialInitialized_.clear();
    for (auto& call : waiting) call();
  });
}

void AnalyticsRecorder::ActivateApp() { Write({analytics_sdk::kSocial, kActivateAppEvent, {}}); }

void AnalyticsRecorder::GetAppLink(std::function<void(const AppLinkResult&)> onResult) {
  // An empty std::function throws when called, so a request without a callback is dropped here.
  if (!onResult) return;
  // AppLink is asked when the answer runs, so a subclass reports the link it holds then, not at
  // the time of the request.
  Later([this, onResult = std::move(onResult)] { onResult(AppLink()); });
}

void AnalyticsRecorder::FetchDeferredAppLink(std::function<void(const AppLinkResult&)> onResult) {
  if (!onResult) return;
  // Works as GetAppLink does, but takes its answer from DeferredAppLink, which a subclass can
  // override separately.
  Later([this, onResult = std::move(onResult)] { onResult(DeferredAppLink()); });
}

}  // namespace engine
