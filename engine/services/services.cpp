/*
 * Holds one provider per outside-service port in a single lazily filled registry. A getter looks
 * at its slot and, when that is null, has a default created in it before handing out a reference;
 * a setter only replaces the slot. The analytics getters share one installer, which fills the
 * empty analytics slots together. Resetting empties the slots and the data folder, and the
 * defaults come back one by one as they are asked for.
 */
#include "engine/services/services.h"

#include "engine/base/static_registry.h"
#include "engine/services/ad_presenter.h"
#include "engine/services/consent_dialog.h"
#include "engine/services/haptics.h"
#include "engine/services/json_lines_analytics.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/network.h"
#include "engine/services/notifications.h"

namespace engine {
namespace {

// A null slot means that no provider is installed yet; the getter fills it on first use.
struct Registry {
  std::string dataFolder;
  std::shared_ptr<AdsProvider> ads;
  std::shared_ptr<AdPresenter> presenter;
  std::shared_ptr<ConsentDialog> consent;
  std::shared_ptr<EventAnalytics> events;
  std::shared_ptr<ProgressionAnalytics> progression;
  std::shared_ptr<AttributionAnalytics> attribution;
  std::shared_ptr<SocialAnalytics> social;
  std::shared_ptr<HapticsProvider> haptics;
  std::shared_ptr<Notifications> notifier;
  std::shared_ptr<ReachabilityProvider> reachability;
};

// Never destroyed: providers torn down at exit would reach into engine statics already gone.
Registry& State() {
  static auto* registry = new Registry;
  return *registry;
}

// Runs during static initialisation. State() builds the registry on its first call, so the
// callback does not depend on the order in which other statics are set up.
const bool kRegistered = StaticRegistry::Register("engine.Services", [] { Services::ResetToDefaults(); });

// The four analytics ports share one default writer, so they share one file handle.
void InstallDefaultAnalytics() {
  auto& s = State();
  auto writer = std::make_shared<JsonLinesAnalytics>();
  // Fills only the empty slots, so a provider set earlier survives. With only SetEvents called
  // before, the first Progression() gives the writer to progression, attribution and social and
  // leaves events alone.
  if (!s.events) s.events = writer;
  if (!s.progression) s.progression = writer;
  if (!s.attribution) s.attribution = writer;
  if (!s.social) s.social = writer;
}

// makeDefault returns nothing and must leave slot filled, because slot is dereferenced right
// after. Writing to the registry itself is what lets one callback fill several slots. The slot
// reference stays good during the call, as the registry never moves.
template <class Port, class MakeDefault>
Port& Get(std::shared_ptr<Port>& slot, MakeDefault makeDefault) {
  (void)kRegistered;
  if (!slot) makeDefault();
  return *slot;
}

}  // namespace

void Services::SetDataFolder(std::string folder) { State().dataFolder = std::move(folder); }
// Refers to the registry's own string, so its content changes with the next SetDataFolder or
// reset; copy it to keep a value.
const std::string& Services::DataFolder() { return State().dataFolder; }

AdsProvider& Services::Ads() {
  return Get(State().ads, [] { State().ads = LocalAdsProvider::Create(); });
}
void Services::SetAds(std::shared_ptr<AdsProvider> provider) { State().ads = std::move(provider); }

AdPresenter& Services::Presenter() {
  return Get(State().presenter, [] { State().presenter = HeadlessAdPresenter::Create(); });
}
void Services::SetPresenter(std::shared_ptr<AdPresenter> presenter) { State().presenter = std::move(presenter); }

ConsentDialog& Services::Consent() {
  return Get(State().consent, [] { State().consent = std::make_shared<ImmediateConsentDialog>(); });
}
void Services::SetConsent(std::shared_ptr<ConsentDialog> dialog) { State().consent = std::move(dialog); }

EventAnalytics& Services::Events() { return Get(State().events, InstallDefaultAnalytics); }
void Services::SetEvents(std::shared_ptr<EventAnalytics> provider) { State().events = std::move(provider); }
ProgressionAnalytics& Services::Progression() { return Get(State().progression, InstallDefaultAnalytics); }
void Services::SetProgression(std::shared_ptr<ProgressionAnalytics> provider) {
  State().progression = std::move(provider);
}
AttributionAnalytics& Services::Attribution() { return Get(State().attribution, InstallDefaultAnalytics); }
void Services::SetAttribution(std::shared_ptr<AttributionAnalytics> provider) {
  State().attribution = std::move(provider);
}
SocialAnalytics& Services::Social() { return Get(State().social, InstallDefaultAnalytics); }
void Services::SetSocial(std::shared_ptr<SocialAnalytics> provider) { State().social = std::move(provider); }

// The four slots share ownership of the one recorder, which lives until the last of them is
// replaced. Null empties all four, and the next analytics getter installs a default writer in
// them.
void Services::SetAnalytics(const std::shared_ptr<AnalyticsRecorder>& recorder) {
  auto& s = State();
  s.events = recorder;
  s.progression = recorder;
  s.attribution = recorder;
  s.social = recorder;
}

HapticsProvider& Services::Haptics() {
  return Get(State().haptics, [] { State().haptics = std::make_shared<LoggingHaptics>(); });
}
void Services::SetHaptics(std::shared_ptr<HapticsProvider> provider) { State().haptics = std::move(provider); }

Notifications& Services::Notifier() {
  return Get(State().notifier, [] { State().notifier = std::make_shared<StoreNotifications>(); });
}
void Services::SetNotifier(std::shared_ptr<Notifications> provider) { State().notifier = std::move(provider); }

ReachabilityProvider& Services::Reachability() {
  return Get(State().reachability, [] { State().reachability = std::make_shared<FixedReachability>(); });
}
void Services::SetReachability(std::shared_ptr<ReachabilityProvider> provider) {
  State().reachability = std::move(provider);
}

void Services::ResetToDefaults() {
  // Swap out first: a provider's destructor may call back into the registry.
  Registry old;
  // The old providers die when this function returns, after the registry is already empty. A
  // destructor that asks for a port then gets a fresh default, not a slot that is being torn down.
  std::swap(old, State());
}

}  // namespace engine
