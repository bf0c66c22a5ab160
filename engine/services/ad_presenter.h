#pragma once
// Puts an ad on the screen: a full-screen page with a countdown, then a close button. The UI kit
// implements it for windowed runs; HeadlessAdPresenter is the default and closes by itself.
//
// Contract: Present calls onClosed exactly once, when the player closes the ad, which is possible
// only after secondsUntilClosable (unscaled time). onClosed may outlive the provider that passed
// it; it checks that itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.h"
#include "engine/services/service_ticker.h"

namespace engine {

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present(AdKind kind, const std::string& placement, float secondsUntilClosable,
                       std::function<void()> onClosed) = 0;
};

// Shows nothing and closes each ad as soon as its countdown is over.
class HeadlessAdPresenter final : public AdPresenter,
                                  public Tickable,
                                  public std::enable_shared_from_this<HeadlessAdPresenter> {
 public:
  static std::shared_ptr<HeadlessAdPresenter> Create();

  void Present(AdKind kind, const std::string& placement, float secondsUntilClosable,
               std::function<void()> onClosed) override;
  void Tick() override;
  size_t showing() const { return open_.size(); }

 private:
  HeadlessAdPresenter() = default;
  struct OpenAd {
    double closableAt;
    std::function<void()> onClosed;
  };
  std::vector<OpenAd> open_;
  TickerLink ticker_;
};

}  // namespace engine
