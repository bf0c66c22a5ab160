#pragma once
// The in-game full-screen ad: an interface overlay above every game canvas. A dark backdrop
// swallows the pointer, a panel names the ad (interstitial or rewarded, and its placement), a
// countdown counts whole seconds down on unscaled time ("Reward in 3", "Close in 2", so it runs
// while the game is paused with a time scale of 0), and a close button appears once the countdown
// is over. Closing destroys the overlay, then calls onClosed exactly once.
//
// One ad is on screen at a time. The port promises every presented ad a close after its
// countdown, so an ad presented while another is shown is not refused: it waits in line and
// comes up, with its full countdown, when the one before closes.
//
// Lifetime: UiAdPresenter is made by Create() and owned through shared pointers (Services). The
// overlay is a persistent object (it survives scene loads) that holds the presenter weakly and
// owns the onClosed of the ad it shows; the presenter holds the overlay by Ref and owns the
// waiting ads. If the overlay goes without being closed (its world torn down, a Destroy from
// elsewhere), the ad on screen and every waiting one are closed at once, so no caller waits
// forever; the provider decides what an early close earns (a rewarded ad: nothing).
// Destroying the presenter destroys its overlay and closes the waiting ads.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/services/ad_presenter.h"

namespace engine {

class Button;
class Text;
class UiAdPresenter;

struct UiAdPresenterOptions {
  // Closes each ad by itself when its countdown ends, so an unattended (headless) run never sticks.
  bool autoCloseAfterCountdown = false;
};

// The overlay of one ad: the behaviour on the overlay's root object.
class AdOverlay final : public Behaviour {
 public:
  // --- what it shows
  AdKind kind() const { return kind_; }
  const std::string& placement() const { return placement_; }
  Text* countdownText() const { return countdown_.get(); }
  // Present only once the countdown is over (inactive before).
  Button* closeButton() const { return close_.get(); }
  // Whole seconds left on the countdown, 0 once the ad can be closed.
  int secondsLeft() const;

  // --- closing
  // Closes as the close button does, only once the countdown is over. True when it closed.
  bool Close();
  bool closed() const { return closed_; }

  // --- lifecycle
  void Update() override;
  void OnDestroy() override;

 private:
  friend class UiAdPresenter;
  void RefreshCountdown();
  void OnCloseClicked() { Close(); }

  AdKind kind_ = AdKind::Interstitial;
  std::string placement_;
  double closableAt_ = 0.0;  // unscaled seconds
  bool autoClose_ = false;
  bool closed_ = false;
  std::function<void()> onClosed_;
  std::weak_ptr<UiAdPresenter> presenter_;
  Ref<Text> countdown_;
  Ref<Button> close_;
};

class UiAdPresenter final : public AdPresenter, public std::enable_shared_from_this<UiAdPresenter> {
 public:
  // Above every game canvas; the consent dialog sits just below, so an ad is always closable.
  static constexpr int kSortingOrder = 30000;

  static std::shared_ptr<UiAdPresenter> Create(UiAdPresenterOptions options = {});
  ~UiAdPresenter() override;

  // --- AdPresenter
  void Present(AdKind kind, const std::string& placement, float secondsUntilClosable,
               std::function<void()> onClosed) override;

  // --- state
  const UiAdPresenterOptions& options() const { return options_; }
  // The ad on screen, or null.
  AdOverlay* overlay() const { return overlay_.get(); }
  size_t waiting() const { return waiting_.size(); }

 private:
  struct PendingAd {
    AdKind kind;
    std::string placement;
    float secondsUntilClosable;
    std::function<void()> onClosed;
  };
  friend class AdOverlay;
  explicit UiAdPresenter(UiAdPresenterOptions options) : options_(options) {}
  void Show(PendingAd ad);
  void OnOverlayClosed();  // the player closed it: the next in line comes up
  void OnOverlayLost();    // it went without a close: every waiting ad is closed too

  UiAdPresenterOptions options_;
  Ref<AdOverlay> overlay_;
  std::deque<PendingAd> waiting_;
};

}  // namespace engine
