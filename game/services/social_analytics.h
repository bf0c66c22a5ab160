#pragma once
// QUELM::Analytics: starts the social SDK when it is created. If the SDK is initialised already,
// the app is activated and nothing more happens; otherwise the SDK is initialised and, once it is,
// OnSocialSdkInitialized is raised, whose own handler activates the app and asks for the app link
// and the deferred app link. The links are not used: an app link whose address is not empty and
// whose query lacks "request_ids" is logged as an error ("DeepLinkCallback ALARM!!!!!!!"), an
// empty deferred link as a plain line ("DeferredDeepLinkCallback_ALARM!!!!!!!").
//
// Lifetime: the SDK's answers hold this component by weak reference; OnSocialSdkInitialized does
// not own its subscribers (its own handler is a member function, dropped with it).
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {
struct AppLinkResult;
}

namespace QUELM {

class Analytics : public engine::Behaviour {
 public:
  // Warning: coupled to data (the query parameter of the links the game's own requests make).
  static inline const std::string kRequestIdsParameter = "request_ids";

  engine::Event<> OnSocialSdkInitialized;

  void Awake() override;

  // What the SDK answered about the links.
  static void DeepLinkCallback(const engine::AppLinkResult& result);
  static void DeferredDeepLinkCallback(const engine::AppLinkResult& result);

 private:
  void OnInitialized();
};

}  // namespace QUELM
