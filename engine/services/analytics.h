#pragma once
// The four analytics ports: event analytics, progression analytics (with remote configuration and
// A/B variants), attribution and social. Each is an interface so an SDK can be dropped in; the
// defaults write JSON lines (json_lines_analytics.h), tests record in memory
// (recording_analytics.h). Each port has its own method names so one object can serve all four.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<std::string, int, double>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AnalyticsAdType { Interstitial, RewardedVideo };
enum class ResourceFlow { Source, Sink };  // currency gained / spent

class ProgressionAnalytics {
 public:
  virtual ~ProgressionAnalytics() = default;

  // --- progression: up to three names, from the widest ("World_1") to the narrowest
  virtual void Progression(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02 = "", const std::string& progression03 = "",
                           std::optional<int> score = std::nullopt) = 0;

  // --- other events
  virtual void Design(const std::string& eventId, std::optional<double> value = std::nullopt) = 0;
  virtual void Ad(AdAction action, AnalyticsAdType type, const std::string& adSdkName,
                  const std::string& placement) = 0;
  virtual void Resource(ResourceFlow flow, const std::string& currency, double amount, const std::string& itemType,
                        const std::string& itemId) = 0;
  virtual void Business(const std::string& currency, int amountInCents, const std::string& itemType,
                        const std::string& itemId, const std::string& cartType) = 0;

  // --- remote configuration
  virtual bool IsRemoteConfigReady() const = 0;
  // The remote value of key as text (numbers as written in JSON), or defaultValue.
  virtual std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const = 0;
  // The A/B test variant the player is in; "" when none.
  virtual std::string AbVariantId() const = 0;
};

class AttributionAnalytics {
 public:
  virtual ~AttributionAnalytics() = default;
  virtual void TrackEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

class SocialAnalytics {
 public:
  virtual ~SocialAnalytics() = default;
  virtual void LogAppEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

// Names used in ProgressionAnalytics records ("start", "rewarded_video", ...).
const char* ProgressionStatusName(ProgressionStatus status);
const char* AdActionName(AdAction action);
const char* AnalyticsAdTypeName(AnalyticsAdType type);
const char* ResourceFlowName(ResourceFlow flow);

}  // namespace engine
