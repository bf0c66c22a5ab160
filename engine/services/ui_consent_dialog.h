#pragma once
// The consent dialog as an interface overlay: a short text, a link button each for the terms of
// service and the privacy policy (with the address written under it), and an accept button that
// closes the dialog and calls onClosed once. Opening logs "consent: asking"; a link click logs
// "open link <url>"; nothing is launched, so a run never starts a browser or any other program.
//
// One dialog is on screen at a time: a Show while it is open joins it (one acceptance answers
// every caller; the links of the first Show stay).
//
// Lifetime: UiConsentDialog is made by Create() and owned through shared pointers (Services).
// The dialog is a persistent object (it survives scene loads) that owns the onClosed callbacks;
// the UiConsentDialog holds it by Ref. A dialog destroyed without acceptance (its world torn
// down, the UiConsentDialog destroyed) drops its callbacks uncalled: nobody accepted.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/services/consent_dialog.h"
#include "engine/services/ui_ad_presenter.h"

namespace engine {

class Button;
class Text;

struct UiConsentDialogOptions {
  // Accepts by itself on the first frame the dialog is up, so an unattended (headless) run goes on.
  bool autoAccept = false;
};

// The dialog on screen: the behaviour on the overlay's root object.
class ConsentOverlay final : public Behaviour {
 public:
  // --- what it shows
  const std::string& termsUrl() const { return termsUrl_; }
  const std::string& privacyUrl() const { return privacyUrl_; }
  Button* termsButton() const { return terms_.get(); }
  Button* privacyButton() const { return privacy_.get(); }
  Button* acceptButton() const { return accept_.get(); }

  // --- accepting
  // Closes the dialog, then calls every caller's onClosed once. False when already accepted.
  bool Accept();
  bool accepted() const { return accepted_; }

  // --- lifecycle
  void Update() override;

 private:
  friend class UiConsentDialog;
  void OpenLink(const char* what, const std::string& url) const;
  void OnTermsClicked() { OpenLink("terms of service", termsUrl_); }
  void OnPrivacyClicked() { OpenLink("privacy policy", privacyUrl_); }
  void OnAcceptClicked() { Accept(); }

  std::string termsUrl_;
  std::string privacyUrl_;
  bool autoAccept_ = false;
  bool accepted_ = false;
  std::vector<std::function<void()>> onClosed_;
  Ref<Button> terms_;
  Ref<Button> privacy_;
  Ref<Button> accept_;
};

class UiConsentDialog final : public ConsentDialog {
 public:
  // Just below the ads: an ad shown by mistake over the dialog can still be closed.
  static constexpr int kSortingOrder = UiAdPresenter::kSortingOrder - 1;

  static std::shared_ptr<UiConsentDialog> Create(UiConsentDialogOptions options = {});
  ~UiConsentDialog() override;

  // --- ConsentDialog
  void Show(const std::string& termsUrl, const std::string& privacyUrl, std::function<void()> onClosed) override;

  // --- state
  const UiConsentDialogOptions& options() const { return options_; }
  // The dialog on screen (until accepted), or null.
  ConsentOverlay* dialog() const;

 private:
  explicit UiConsentDialog(UiConsentDialogOptions options) : options_(options) {}
  ConsentOverlay* Build(const std::string& termsUrl, const std::string& privacyUrl);

  UiConsentDialogOptions options_;
  Ref<ConsentOverlay> dialog_;
};

}  // namespace engine
