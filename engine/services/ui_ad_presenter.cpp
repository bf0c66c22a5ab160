/*
 * Shows ads one at a time as full-screen overlays with a countdown and a close button. Present
 * either shows an ad at once or puts it in line; the overlay then refreshes its own countdown each
 * frame. A regular close runs the ad's callback first and then tells the presenter, which brings
 * up the next in line. An overlay destroyed before that takes the other path: its callback still
 * runs, and the presenter dismisses the whole line. The closed flag keeps the two paths apart, so
 * a callback runs once.
 */
#include "engine/services/ui_ad_presenter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/services/service_ticker.h"
#include "engine/services/ui_overlay_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Slack for comparing the clock with the countdown: frame times add up with float noise.
constexpr double kTimeSlack = 1e-4;

// --- look of the overlay (canvas units of the 1080 x 1920 reference)
constexpr int kTitleFontSize = 72;
constexpr int kBodyFontSize = 48;
constexpr int kSmallFontSize = 32;
constexpr int kCountdownFontSize = 96;

constexpr glm::vec2 kPanelSize{900.0f, 1200.0f};
// Shared by the title, kind and placement lines; 80 units narrower than the panel.
constexpr glm::vec2 kLineSize{820.0f, 120.0f};
constexpr glm::vec2 kTitleOffset{0.0f, 440.0f};
constexpr glm::vec2 kKindOffset{0.0f, 320.0f};
constexpr glm::vec2 kPlacementOffset{0.0f, 230.0f};
constexpr glm::vec2 kCountdownOffset{0.0f, -20.0f};
constexpr glm::vec2 kCountdownSize{820.0f, 200.0f};
constexpr glm::vec2 kCloseOffset{0.0f, -420.0f};
constexpr glm::vec2 kCloseSize{420.0f, 150.0f};

const char* KindTitle(AdKind kind) {
  return kind == AdKind::Rewarded ? "Rewarded ad: watch it to the end" : "Interstitial ad";
}

// At 0 a rewarded ad announces the reward, while an interstitial clears the line.
std::string CountdownLine(AdKind kind, int secondsLeft) {
  if (secondsLeft > 0) {
    return std::string(kind == AdKind::Rewarded ? "Reward in " : "Close in ") + std::to_string(secondsLeft);
  }
  return kind == AdKind::Rewarded ? "Reward earned" : "";
}

std::string Describe(AdKind kind, const std::string& placement) {
  return std::string(AdKindName(kind)) + " ad \"" + placement + "\"";
}

}  // namespace

// ---------------------------------------------------------------- overlay of one ad

int AdOverlay::secondsLeft() const {
  double left = closableAt_ - ServiceTime();
  if (left <= kTimeSlack) return 0;
  // Rounds up, so a started second still counts: 2.5 left shows 3. The slack keeps noise from
  // adding a second: 3.00005 left becomes 2.99995 and shows 3, not 4.
  return static_cast<int>(std::ceil(left - kTimeSlack));
}

void AdOverlay::RefreshCountdown() {
  int left = secondsLeft();
  if (Text* text = countdown_.get()) text->text = CountdownLine(kind_, left);
  // Checks activeSelf so that the button is switched on once and not again every frame.
  if (Button* button = close_.get(); button && left == 0 && !button->gameObject()->activeSelf()) {
    button->gameObject()->SetActive(true);
  }
}

void AdOverlay::Update() {
  if (closed_) return;
  ui_overlay::EnsureEventSystem(*gameObject());  // the scene that held the game's one may be gone
  RefreshCountdown();
  if (autoClose_ && secondsLeft() == 0) Close();
}

bool AdOverlay::Close() {
  // The countdown is checked here too, so a caller that does not go through the button cannot
  // close an ad early.
  if (closed_ || secondsLeft() > 0) return false;
  // Set before Destroy, so that OnDestroy sees a finished close and neither warns nor runs the
  // callback again.
  closed_ = true;
  Destroy(gameObject());
  // Moved out first: the callback may present the next ad, and runs once whatever it does.
  std::function<void()> onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  // Locked before the callback, which may install another presenter and drop the last other owner;
  // this pointer keeps the presenter alive for the call below. Null when it is already gone.
  std::shared_ptr<UiAdPresenter> presenter = presenter_.lock();
  if (onClosed) onClosed();
  if (presenter) presenter->OnOverlayClosed();
  return true;
}

// Does its work only when the overlay goes without Close, for example with its world. The caller
// still gets its callback, even in the middle of the countdown.
void AdOverlay::OnDestroy() {
  if (closed_) return;
  closed_ = true;
  Log::Warning("ads: the " + Describe(kind_, placement_) + " went off screen before it was closed");
  std::function<void()> onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  std::shared_ptr<UiAdPresenter> presenter = presenter_.lock();
  if (onClosed) onClosed();
  if (presenter) presenter->OnOverlayLost();
}

// ---------------------------------------------------------------- presenter

std::shared_ptr<UiAdPresenter> UiAdPresenter::Create(UiAdPresenterOptions options) {
  // The constructor is private, which rules out make_shared. Shared ownership is required, since
  // Show hands the overlay a weak pointer to this presenter.
  return std::shared_ptr<UiAdPresenter>(new UiAdPresenter(options));
}

UiAdPresenter::~UiAdPresenter() {
  // The overlay closes its own ad when it is destroyed (it can no longer reach us).
  if (AdOverlay* overlay = overlay_.get()) Destroy(overlay->gameObject());
  std::deque<PendingAd> waiting;
  // Emptied into a local first, so a callback that reaches the presenter cannot change the list
  // being walked.
  waiting.swap(waiting_);
  for (auto& ad : waiting) {
    if (ad.onClosed) ad.onClosed();
  }
}

void UiAdPresenter::Present(AdKind kind, const std::string& placement, float secondsUntilClosable,
                            std::function<void()> onClosed) {
  // A negative delay counts as 0, which makes the ad closable as soon as it is shown.
  PendingAd ad{kind, placement, std::max(0.0f, secondsUntilClosable), std::move(onClosed)};
  if (!World::HasCurrent()) {
    // No frames will ever run the countdown; closing at once keeps the caller from waiting forever.
    Log::Error("ads: no world to show the " + Describe(kind, placement) + " in; closed at once");
    if (ad.onClosed) ad.onClosed();
    return;
  }
  if (overlay_) {
    Log::Info("ads: the " + Describe(kind, placement) + " waits for the " +
              Describe(overlay_->kind(), overlay_->placement()) + " to close");
    waiting_.push_back(std::move(ad));
    return;
  }
  Show(std::move(ad));
}

void UiAdPresenter::Show(PendingAd ad) {
  GameObject* root = ui_overlay::CreateRoot("[ads] " + std::string(AdKindName(ad.kind)), kSortingOrder);
  auto* overlay = root->AddComponent<AdOverlay>();
  overlay->kind_ = ad.kind;
  overlay->placement_ = ad.placement;
  // Fixed when the ad comes up, not when it was presented, so time spent in line does not count.
  // Shown at 12.0 with 5 seconds, it is closable at 17.0; at 14.5 the line reads 3.
  overlay->closableAt_ = ServiceTime() + ad.secondsUntilClosable;
  overlay->autoClose_ = options_.autoCloseAfterCountdown;
  overlay->onClosed_ = std::move(ad.onClosed);
  overlay->presenter_ = weak_from_this();

  GameObject& panel = *ui_overlay::Panel(*root, kPanelSize)->gameObject();
  ui_overlay::Label("title", panel, kTitleOffset, kLineSize, "Advertisement", kTitleFontSize);
  ui_overlay::Label("kind", panel, kKindOffset, kLineSize, KindTitle(ad.kind), kBodyFontSize);
  ui_overlay::Label("placement", panel, kPlacementOffset, kLineSize, "placement: " + ad.placement, kSmallFontSize);
  overlay->countdown_ = ui_overlay::Label("countdown", panel, kCountdownOffset, kCountdownSize, "", kCountdownFontSize);
  Button* close = ui_overlay::LabelledButton("close", panel, kCloseOffset, kCloseSize, "Close");
  // Hidden until RefreshCountdown finds no seconds left; for a delay of 0 that is the call a few
  // lines below.
  close->gameObject()->SetActive(false);
  close->onClick.Add(overlay, &AdOverlay::OnCloseClicked);
  overlay->close_ = close;
  overlay->RefreshCountdown();  // the first frame already shows the right count
  overlay_ = overlay;
}

void UiAdPresenter::OnOverlayClosed() {
  overlay_.reset();
  if (waiting_.empty()) return;
  // Taken from the front, so ads come up in the order they were presented. It leaves the line
  // before Show, which makes it the ad on screen.
  PendingAd next = std::move(waiting_.front());
  waiting_.pop_front();
  Show(std::move(next));
}

void UiAdPresenter::OnOverlayLost() {
  // Its world is likely going away: build nothing more in it, dismiss everyone in line.
  overlay_.reset();
  std::deque<PendingAd> waiting;
  // Clears the line before any callback runs, so an ad presented from one is not swept up in this
  // loop.
  waiting.swap(waiting_);
  for (auto& ad : waiting) {
    if (ad.onClosed) ad.onClosed();
  }
}

}  // namespace engine
