/*
 * Holds each presented ad with the service time at which it may close, and lets Tick run the
 * callbacks of those whose time has come.
 */
#include "engine/services/ad_presenter.h"

namespace engine {

const char* AdKindName(AdKind kind) { return kind == AdKind::Interstitial ? "interstitial" : "rewarded"; }

std::shared_ptr<HeadlessAdPresenter> HeadlessAdPresenter::Create() {
  return std::shared_ptr<HeadlessAdPresenter>(new HeadlessAdPresenter());
}

void HeadlessAdPresenter::Present(AdKind /*kind*/, const std::string& /*placement*/, float secondsUntilClosable,
                                  std::function<void()> onClosed) {
  // Needs the object to be owned by a shared_ptr, which Create ensures.
  ticker_.Ensure("ad presenter", weak_from_this());
  open_.push_back({ServiceTime() + secondsUntilClosable, std::move(onClosed)});
}

void HeadlessAdPresenter::Tick() {
  double now = ServiceTime();
  std::vector<OpenAd> due;
  // Ads due are moved out before any callback runs, because a callback that calls Present would
  // change open_ during the walk.
  std::erase_if(open_, [&](OpenAd& ad) {
    if (ad.closableAt > now) return false;
    due.push_back(std::move(ad));
    return true;
  });
  // Closing may present the next ad; the list is already settled.
  for (auto& ad : due) {
    if (ad.onClosed) ad.onClosed();
  }
}

}  // namespace engine
