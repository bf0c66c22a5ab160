#pragma once
// One object behind all four analytics ports. Every report becomes one AnalyticsRecord (which
// SDK, which event, which parameters, in order); subclasses decide where records go and where the
// remote configuration comes from.
//
// Warning: coupled to data. Record names are read back from the analytics log by end-to-end
// tests and tools:
//   sdk "events" / "attribution" / "social": the event name and parameters as given;
//   sdk "social" also: "activate_app" {} when the app is activated;
//   sdk "progression":
//     Progression  -> "progression_start|complete|fail|quit" {progression01, [progression02], [progression03], [score]}
//     Design       -> the event id {[value]}
//     Ad           -> "ad_<action>" {adType, adSdkName, placement}
//     Resource     -> "resource_source|sink" {currency, amount, itemType, itemId}
//     Business     -> "business" {currency, amount, itemType, itemId, cartType}
// Initialising the progression SDK, sending the event buffer and the link requests write nothing.
//
// Answers come later (deferred_calls.h): the remote configuration is announced the frame after
// Initialize when one has been delivered (RemoteConfigDelivered); the social SDK is initialised
// the frame after Initialize; link requests are answered the frame after they are made.
//
// Lifetime: make it with std::make_shared (the answers' queue runs from a ticker).
#include <memory>
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/deferred_calls.h"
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
  static constexpr const char* kActivateAppEvent = "activate_app";

  AnalyticsRecorder();

  // --- event analytics
  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  void SendEventsBuffer() override { Flush(); }

  // --- progression analytics
  void Initialize() override;
  void Progression(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                   const std::string& progression03, std::optional<int> score) override;
  void Design(const std::string& eventId, std::optional<double> value) override;
  void Ad(AdAction action, AnalyticsAdType type, const std::string& adSdkName, const std::string& placement) override;
  void Resource(ResourceFlow flow, const std::string& currency, double amount, const std::string& itemType,
                const std::string& itemId) override;
  void Business(const std::string& currency, int amountInCents, const std::string& itemType, const std::string& itemId,
                const std::string& cartType) override;
  // From RemoteConfigNow().
  bool IsRemoteConfigReady() const override { return RemoteConfigNow() != nullptr; }
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const override;
  std::string AbVariantId() const override;

  // --- attribution
  void TrackEvent(const std::string& name, const AnalyticsParams& params) override;
  std::string DeviceId() override { return InstallId(); }

  // --- social
  void LogAppEvent(const std::string& name, const AnalyticsParams& params) override;
  bool IsInitialized() const override { return socialInitialized_; }
  void Initialize(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  void GetAppLink(std::function<void(const AppLinkResult&)> onResult) override;
  void FetchDeferredAppLink(std::function<void(const AppLinkResult&)> onResult) override;

 protected:
  virtual void Write(AnalyticsRecord record) = 0;
  // Pushes written records out at once (the event buffer); nothing to do by default.
  virtual void Flush() {}
  // The configuration in force, or null while it is not ready.
  virtual const RemoteConfig* RemoteConfigNow() const = 0;
  // True when a remote configuration was received (not only defaults): announced after Initialize.
  virtual bool RemoteConfigDelivered() const = 0;
  virtual std::string InstallId() = 0;
  // What the links the social SDK is asked for hold.
  virtual AppLinkResult AppLink() const { return {}; }
  virtual AppLinkResult DeferredAppLink() const { return {}; }
  // Runs a call at the next frame.
  void Later(std::function<void()> call) { answers_->Later(std::move(call)); }

 private:
  std::shared_ptr<DeferredCalls> answers_;
  bool socialInitialized_ = false;
  bool socialInitializing_ = false;
  std::vector<std::function<void()>> onSocialInitialized_;
};

}  // namespace engine
