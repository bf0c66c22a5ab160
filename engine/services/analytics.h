#pragma once
// The four analytics ports: event analytics, progression analytics (with remote configuration and
// A/B variants), attribution and social. Each is an interface so an SDK can be dropped in; the
// defaults write JSON lines (json_lines_analytics.h), tests record in memory
// (recording_analytics.h). Each port has its own method names so one object can serve all four.
//
// Reports are fire-and-forget: nothing returns a result, and a provider that cannot deliver
// (no network, no file) drops or queues quietly. Callbacks (remote configuration, the social
// SDK's answers) arrive later, from the frame loop, never inside the call that asked for them.
//
// Lifetime: remoteConfigsUpdated belongs to the provider and does not own its subscribers (see
// engine/core/event.h); engine objects are dropped when destroyed, others must remove themselves.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace engine {

using AnalyticsValue = std::variant<std::string, int, double, bool>;

// Parameters in the order they were given: reports list theirs in a fixed order, and the order
// reaches the SDK (and the JSON lines) as given. Setting a key again replaces its value in place.
class AnalyticsParams {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsParams() = default;
  AnalyticsParams(std::initializer_list<Entry> entries);

  void Set(const std::string& key, AnalyticsValue value);
  // The value of key, or null.
  const AnalyticsValue* Find(const std::string& key) const;

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const AnalyticsParams&) const = default;

 private:
  std::vector<Entry> entries_;
};

class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
  // Sends what is buffered at once instead of at the SDK's next batch.
  virtual void SendEventsBuffer() = 0;
};

enum class ProgressionStatus { Start, Complete, Fail, Quit };
enum class AdAction { Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
enum class AnalyticsAdType { Interstitial, RewardedVideo };
enum class ResourceFlow { Source, Sink };  // currency gained / spent

class ProgressionAnalytics {
 public:
  virtual ~ProgressionAnalytics() = default;

  // --- start-up: the remote configuration is fetched from here on
  virtual void Initialize() = 0;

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
  // Raised each time a remote configuration has been received (after Initialize; possibly again).
  Event<> remoteConfigsUpdated;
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
  // The SDK's own identifier of this installation.
  virtual std::string DeviceId() = 0;
};

// What the social SDK answers about an app link: the link's address, "" when there is none.
struct AppLinkResult {
  std::string url;
};

class SocialAnalytics {
 public:
  virtual ~SocialAnalytics() = default;
  virtual void LogAppEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;

  // --- start-up and links
  virtual bool IsInitialized() const = 0;
  // onInitialized runs once the SDK is ready (later, from the frame loop).
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual void GetAppLink(std::function<void(const AppLinkResult&)> onResult) = 0;
  virtual void FetchDeferredAppLink(std::function<void(const AppLinkResult&)> onResult) = 0;
};

// Names used in ProgressionAnalytics records ("start", "rewarded_video", ...).
const char* ProgressionStatusName(ProgressionStatus status);
const char* AdActionName(AdAction action);
const char* AnalyticsAdTypeName(AnalyticsAdType type);
const char* ResourceFlowName(ResourceFlow flow);

}  // namespace engine
