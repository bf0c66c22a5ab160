#pragma once
// The registry of the providers behind every outside-service port, and the data folder the local
// providers write to. Each getter returns the installed provider, creating the local default on
// first use; a setter installs another (null reinstalls the default).
//
//   Services::Ads().LoadRewarded();
//   Services::SetAnalytics(recording);        // tests: one object behind the four analytics ports
//
// Lifetime: the registry owns its providers through shared pointers. A reference returned by a
// getter is valid until that port is set again or the registry is reset, so do not keep it; ask
// again. Subscriptions made on a provider's events stay with that provider (see ads.h).
// Reset (static registry): every port back to its local default, no data folder.
//
// Defaults: LocalAdsProvider, HeadlessAdPresenter, ImmediateConsentDialog, one JsonLinesAnalytics
// for the four analytics ports, LoggingHaptics, StoreNotifications, FixedReachability (LAN).
#include <memory>
#include <string>

namespace engine {

class AdsProvider;
class AdPresenter;
class ConsentDialog;
class EventAnalytics;
class ProgressionAnalytics;
class AttributionAnalytics;
class SocialAnalytics;
class AnalyticsRecorder;
class HapticsProvider;
class Notifications;
class ReachabilityProvider;

class Services {
 public:
  // --- data folder (set once by the program; empty: the local providers write no files)
  static void SetDataFolder(std::string folder);
  static const std::string& DataFolder();

  // --- advertising
  static AdsProvider& Ads();
  static void SetAds(std::shared_ptr<AdsProvider> provider);
  static AdPresenter& Presenter();
  static void SetPresenter(std::shared_ptr<AdPresenter> presenter);
  static ConsentDialog& Consent();
  static void SetConsent(std::shared_ptr<ConsentDialog> dialog);

  // --- analytics
  static EventAnalytics& Events();
  static void SetEvents(std::shared_ptr<EventAnalytics> provider);
  static ProgressionAnalytics& Progression();
  static void SetProgression(std::shared_ptr<ProgressionAnalytics> provider);
  static AttributionAnalytics& Attribution();
  static void SetAttribution(std::shared_ptr<AttributionAnalytics> provider);
  static SocialAnalytics& Social();
  static void SetSocial(std::shared_ptr<SocialAnalytics> provider);
  // One object for all four ports.
  static void SetAnalytics(const std::shared_ptr<AnalyticsRecorder>& recorder);

  // --- device
  static HapticsProvider& Haptics();
  static void SetHaptics(std::shared_ptr<HapticsProvider> provider);
  static Notifications& Notifier();
  static void SetNotifier(std::shared_ptr<Notifications> provider);
  static ReachabilityProvider& Reachability();
  static void SetReachability(std::shared_ptr<ReachabilityProvider> provider);

  // --- reset
  static void ResetToDefaults();
};

}  // namespace engine
