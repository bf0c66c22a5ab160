#pragma once
// One object behind all four analytics ports. Every call becomes one AnalyticsRecord (which SDK,
// which event, which parameters); subclasses decide where records go and where the remote
// configuration comes from.
//
// Warning: coupled to data. Record names are read back from the analytics log by end-to-end
// tests and tools:
//   sdk "events" / "attribution" / "social": the event name and parameters as given;
//   sdk "progression":
//     Progression  -> "progression_start|complete|fail" {progression01, [progression02], [progression03], [score]}
//     Design       -> the event id {[value]}
//     Ad           -> "ad_<action>" {adType, adSdkName, placement}
//     Resource     -> "resource_source|sink" {currency, amount, itemType, itemId}
//     Business     -> "business" {currency, amount, itemType, itemId, cartType}
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"

namespace engine {

struct AnalyticsRecord {
  std::string sdk;
  std::string event;
  AnalyticsParams params;
};

namespace analytics_sdk {
constexpr const char* kEvents = "events";
constexpr const char* kProgression = "progression";
constexpr const char* kAttribution = "attribution";
constexpr const char* kSocial = "social";
}  // namespace analytics_sdk

class AnalyticsRecorder : public EventAnalytics,
                          public ProgressionAnalytics,
                          public AttributionAnalytics,
                          public SocialAnalytics {
 public:
  // --- the four ports
  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  void TrackEvent(const std::string& name, const AnalyticsParams& params) override;
  void LogAppEvent(const std::string& name, const AnalyticsParams& params) override;
  void Progression(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                   const std::string& progression03, std::optional<int> score) override;
  void Design(const std::string& eventId, std::optional<double> value) override;
  void Ad(AdAction action, AnalyticsAdType type, const std::string& adSdkName, const std::string& placement) override;
  void Resource(ResourceFlow flow, const std::string& currency, double amount, const std::string& itemType,
                const std::string& itemId) override;
  void Business(const std::string& currency, int amountInCents, const std::string& itemType, const std::string& itemId,
                const std::string& cartType) override;

  // --- remote configuration, from RemoteConfigNow()
  bool IsRemoteConfigReady() const override { return RemoteConfigNow() != nullptr; }
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const override;
  std::string AbVariantId() const override;

 protected:
  virtual void Write(AnalyticsRecord record) = 0;
  // The configuration in force, or null while it is not ready.
  virtual const RemoteConfig* RemoteConfigNow() const = 0;
};

}  // namespace engine
