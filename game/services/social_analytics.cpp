/*
 * Brings the social SDK up and asks it for the app's links. Awake either activates an SDK that is
 * ready, or starts it and lets its answer raise OnSocialSdkInitialized, which runs OnInitialized.
 * That handler activates the app and requests both links, whose answers end in the two static
 * callbacks as log lines at most.
 */
#include "game/services/social_analytics.h"

#include "engine/base/log.h"
#include "engine/services/analytics.h"
#include "engine/services/services.h"

namespace QUELM {
namespace {

// The query of an address: what follows its "?", up to a "#".
std::string QueryOf(const std::string& url) {
  const size_t mark = url.find('?');
  if (mark == std::string::npos) return "";
  // Searching from the "?" ignores an earlier "#". In "a?b=1#c" mark is 1 and fragment is 5, so
  // three characters, "b=1", are returned.
  const size_t fragment = url.find('#', mark);
  return url.substr(mark + 1, fragment == std::string::npos ? std::string::npos : fragment - mark - 1);
}

}  // namespace

void Analytics::Awake() {
  // Subscribed before Initialize, so the handler is in place even if the SDK answers at once.
  OnSocialSdkInitialized.Add(this, &Analytics::OnInitialized);
  engine::SocialAnalytics& social = engine::Services::Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  engine::Ref<Analytics> self(this);
  social.Initialize([self] {
    if (Analytics* analytics = self.get()) analytics->OnSocialSdkInitialized();
  });
}

void Analytics::OnInitialized() {
  engine::SocialAnalytics& social = engine::Services::Social();
  social.ActivateApp();
  social.GetAppLink(&Analytics::DeepLinkCallback);
  social.FetchDeferredAppLink(&Analytics::DeferredDeepLinkCallback);
}

void Analytics::DeepLinkCallback(const engine::AppLinkResult& result) {
  if (result.url.empty()) return;
  if (QueryOf(result.url).find(kRequestIdsParameter) == std::string::npos)
    engine::Log::Error("DeepLinkCallback ALARM!!!!!!!");
}

void Analytics::DeferredDeepLinkCallback(const engine::AppLinkResult& result) {
  if (result.url.empty()) engine::Log::Info("DeferredDeepLinkCallback_ALARM!!!!!!!");
}

}  // namespace QUELM
