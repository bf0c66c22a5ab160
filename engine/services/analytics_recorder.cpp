#include "engine/services/analytics_recorder.h"

namespace engine {

void AnalyticsRecorder::LogEvent(const std::string& name, const AnalyticsParams& params) {
  Write({analytics_sdk::kEvents, name, params});
}

void AnalyticsRecorder::TrackEvent(const std::string& name, const AnalyticsParams& params) {
  Write({analytics_sdk::kAttribution, name, params});
}

void AnalyticsRecorder::LogAppEvent(const std::string& name, const AnalyticsParams& params) {
  Write({analytics_sdk::kSocial, name, params});
}

void AnalyticsRecorder::Progression(ProgressionStatus status, const std::string& progression01,
                                    const std::string& progression02, const std::string& progression03,
                                    std::optional<int> score) {
  AnalyticsParams params{{"progression01", progression01}};
  if (!progression02.empty()) params["progression02"] = progression02;
  if (!progression03.empty()) params["progression03"] = progression03;
  if (score) params["score"] = *score;
  Write({analytics_sdk::kProgression, std::string("progression_") + ProgressionStatusName(status), params});
}

void AnalyticsRecorder::Design(const std::string& eventId, std::optional<double> value) {
  AnalyticsParams params;
  if (value) params["value"] = *value;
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
  return config ? config->Get(key, defaultValue) : defaultValue;
}

std::string AnalyticsRecorder::AbVariantId() const {
  const RemoteConfig* config = RemoteConfigNow();
  return config ? config->abVariant : "";
}

}  // namespace engine
