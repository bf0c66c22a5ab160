/*
 * Answers a consent request by counting it, logging both links and running the callback, if there
 * is one, before returning.
 */
#include "engine/services/consent_dialog.h"

#include "engine/base/log.h"

namespace engine {

void ImmediateConsentDialog::Show(const std::string& termsUrl, const std::string& privacyUrl,
                                  std::function<void()> onClosed) {
  ++timesShown_;
  Log::Info("consent: terms " + termsUrl + ", privacy " + privacyUrl + " (accepted)");
  if (onClosed) onClosed();
}

}  // namespace engine
