/*
 * Asks the player to accept the terms and the privacy policy, through one overlay shared by all
 * requests. Show builds the overlay if none is open and adds the caller's callback to its list;
 * Accept closes it and runs the list. Requests made while it is open join it, so the player
 * answers once for all of them. Nothing but Accept runs the callbacks here, so a callback means a
 * real acceptance.
 */
#include "engine/services/ui_consent_dialog.h"
#include "engine/services/ui_overlay_kit.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// --- look of the dialog (canvas units of the 1080 x 1920 reference)
// Links look unlike the accept button, so the way on is plain.
constexpr Color kLinkColor{0.55f, 0.75f, 0.98f, 1.0f};
constexpr int kTitleFontSize = 72;
constexpr int kBodyFontSize = 44;
constexpr int kUrlFontSize = 28;

constexpr glm::vec2 kPanelSize{900.0f, 1300.0f};
constexpr glm::vec2 kTitleOffset{0.0f, 500.0f};
constexpr glm::vec2 kTitleSize{820.0f, 120.0f};
constexpr glm::vec2 kBodyOffset{0.0f, 300.0f};
constexpr glm::vec2 kBodySize{800.0f, 260.0f};
constexpr glm::vec2 kLinkSize{640.0f, 130.0f};
constexpr glm::vec2 kTermsOffset{0.0f, 60.0f};
constexpr glm::vec2 kPrivacyOffset{0.0f, -170.0f};
// Added to each link's offset to place its address line: the terms one lands at y -40, the privacy
// one at y -270.
constexpr glm::vec2 kUrlBelowLink{0.0f, -100.0f};
constexpr glm::vec2 kUrlSize{820.0f, 60.0f};
constexpr glm::vec2 kAcceptOffset{0.0f, -480.0f};
constexpr glm::vec2 kAcceptSize{480.0f, 150.0f};

constexpr const char* kTitle = "Before you play";
constexpr const char* kBody =
    "Please read and accept our Terms of Service and Privacy Policy to continue. We use them to show ads and "
    "improve the game.";

}  // namespace

// ---------------------------------------------------------------- dialog on screen

void ConsentOverlay::OpenLink(const char* what, const std::string& url) const {
  // An unset address is only reported; the dialog stays open and can still be accepted.
  if (url.empty()) {
    Log::Warning(std::string("consent: no address set for the ") + what);
    return;
  }
  // Logged only: a run must never launch a browser or any other program.
  Log::Info("open link " + url);
}

bool ConsentOverlay::Accept() {
  if (accepted_) return false;
  // Set before the callbacks run. From here on dialog() no longer reports this overlay, so a Show
  // made from a callback builds a new one and does not join a list that is already being worked
  // off.
  accepted_ = true;
  Destroy(gameObject());
  Log::Info("consent: terms " + termsUrl_ + ", privacy " + privacyUrl_ + " (accepted)");
  std::vector<std::function<void()>> callers;
  // The list is moved out, so the loop walks a local vector that no later request can grow.
  // Callbacks run in the order of their Show calls, and null ones are skipped.
  callers.swap(onClosed_);
  for (auto& onClosed : callers) {
    if (onClosed) onClosed();
  }
  return true;
}

void ConsentOverlay::Update() {
  if (accepted_) return;
  ui_overlay::EnsureEventSystem(*gameObject());  // the scene that held the game's one may be gone
  // Waits for a frame and does not accept inside Build, because Show adds the caller's callback
  // only after Build returns; accepting earlier would miss it.
  if (autoAccept_) Accept();
}

// ---------------------------------------------------------------- dialog port

std::shared_ptr<UiConsentDialog> UiConsentDialog::Create(UiConsentDialogOptions options) {
  return std::shared_ptr<UiConsentDialog>(new UiConsentDialog(options));
}

UiConsentDialog::~UiConsentDialog() {
  // Only an unanswered overlay is left to destroy; Accept has already destroyed an accepted one,
  // and dialog() returns null for it.
  if (ConsentOverlay* open = dialog()) Destroy(open->gameObject());
}

// Null also when an accepted overlay is still held by dialog_, so callers treat an answered dialog
// as closed without waiting for the object to go.
ConsentOverlay* UiConsentDialog::dialog() const {
  ConsentOverlay* open = dialog_.get();
  return open && !open->accepted() ? open : nullptr;
}

void UiConsentDialog::Show(const std::string& termsUrl, const std::string& privacyUrl, std::function<void()> onClosed) {
  if (!World::HasCurrent()) {
    // Nobody can accept without frames; closing anyway would pass for an acceptance.
    Log::Error("consent: no world to show the dialog in; it stays unanswered");
    return;
  }
  ConsentOverlay* open = dialog();
  if (!open) {
    Log::Info("consent: asking");
    open = Build(termsUrl, privacyUrl);
  } else if (open->termsUrl() != termsUrl || open->privacyUrl() != privacyUrl) {
    // The open dialog keeps the links it was built with. A second request with other addresses
    // gets its callback from an acceptance of the first ones, hence the warning.
    Log::Warning("consent: the dialog is already open with other links; this request joins it");
  }
  // Reached for a new dialog and a joined one alike. Two Show calls before the player answers give
  // one dialog and two callbacks on a single Accept.
  open->onClosed_.push_back(std::move(onClosed));
}

// Fills in the overlay's data and lays out the panel. It leaves the callback list empty for Show
// to add to.
ConsentOverlay* UiConsentDialog::Build(const std::string& termsUrl, const std::string& privacyUrl) {
  GameObject* root = ui_overlay::CreateRoot("[consent] dialog", kSortingOrder);
  auto* overlay = root->AddComponent<ConsentOverlay>();
  overlay->termsUrl_ = termsUrl;
  overlay->privacyUrl_ = privacyUrl;
  overlay->autoAccept_ = options_.autoAccept;

  GameObject& panel = *ui_overlay::Panel(*root, kPanelSize)->gameObject();
  ui_overlay::Label("title", panel, kTitleOffset, kTitleSize, kTitle, kTitleFontSize);
  ui_overlay::Label("body", panel, kBodyOffset, kBodySize, kBody, kBodyFontSize);

  Button* terms = ui_overlay::LabelledButton("terms", panel, kTermsOffset, kLinkSize, "Terms of Service");
  ui_overlay::Label("terms url", panel, kTermsOffset + kUrlBelowLink, kUrlSize, termsUrl, kUrlFontSize);
  // Tints the button's own image; the accept button below keeps the colour the kit gives it.
  terms->GetComponent<Image>()->color = kLinkColor;
  terms->onClick.Add(overlay, &ConsentOverlay::OnTermsClicked);
  overlay->terms_ = terms;

  Button* privacy = ui_overlay::LabelledButton("privacy", panel, kPrivacyOffset, kLinkSize, "Privacy Policy");
  ui_overlay::Label("privacy url", panel, kPrivacyOffset + kUrlBelowLink, kUrlSize, privacyUrl, kUrlFontSize);
  privacy->GetComponent<Image>()->color = kLinkColor;
  privacy->onClick.Add(overlay, &ConsentOverlay::OnPrivacyClicked);
  overlay->privacy_ = privacy;

  Button* accept = ui_overlay::LabelledButton("accept", panel, kAcceptOffset, kAcceptSize, "Accept");
  accept->onClick.Add(overlay, &ConsentOverlay::OnAcceptClicked);
  overlay->accept_ = accept;

  // From here on dialog() finds this overlay, so the next Show joins it and the destructor can
  // take it down.
  dialog_ = overlay;
  return overlay;
}

}  // namespace engine
