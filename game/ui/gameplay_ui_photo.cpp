// GameplayUI: the end of a regular level (the polaroid photo and the interstitial after it) and
// the restart button, which also offers an interstitial.
#include "engine/base/log.h"
#include "engine/services/ads.h"
#include "engine/services/network.h"
#include "engine/services/services.h"
#include "engine/tween/sequence.h"
#include "game/services/ads_events.h"
#include "game/ui/gameplay_ui.h"

namespace {

using Reports = AdsEvents::ReportEvents;

// Shared by the photo and restart placements; the connection flag is passed in so one check serves
// all three reports.
void ReportInterstitial(const std::string& placement, bool connection) {
  Reports& reports = Reports::Instance();
  reports.SendAdsAvaliable(Reports::AdsType::inter, placement, Reports::Available::success, connection);
  reports.SendAdsStart(Reports::AdsType::inter, placement, connection, "start");
  reports.SendAdsWatch(Reports::AdsType::inter, placement, connection, "watched");
}

}  // namespace

// Being reachable over any kind of network counts as connected; this does not test whether a
// server answers.
bool GameplayUI::Connection() {
  if (engine::Network::reachability() != engine::NetworkReachability::NotReachable) return true;
  engine::Log::Info("No Internet");
  return false;
}

void GameplayUI::DoPolaroidPhoto() {
  // Hidden before the routine starts, so a second press cannot start a second photo.
  if (_polaroidButton) _polaroidButton->gameObject()->SetActive(false);
  Run(PolaroidPhoto());
}

engine::Routine GameplayUI::PolaroidPhoto() {
  // Lowered before OnShouldWinLevel is raised, so whoever waits on it is already held back when
  // the level finishes. Each path through OfferInterstitial has to raise it again.
  inter = false;
  SetUpPolaroid();
  if (_holderPolaroid) _holderPolaroid->SetActive(true);
  engine::Log::Info("started polaroid");
  co_await engine::WaitForSeconds{_waitTime};
  engine::Log::Info("Ended polaroid");
  if (_holderPolaroid) _holderPolaroid->SetActive(false);
  // This finishes the level, which hides this window; what follows still runs to its end.
  if (!OnShouldWinLevel.Empty()) OnShouldWinLevel();
  StopAllCoroutines();
  OfferInterstitial();
}

void GameplayUI::SetUpPolaroid() {
  // The matching camera draws even when there is no polaroid camera, since the result window uses
  // its picture.
  if (engine::Camera* matching = _matchingCam.get()) matching->Render();
  engine::Camera* camera = _cameraPolaroid.get();
  if (!camera) return;
  camera->Render();
  // An assigned texture takes precedence over the camera's own target; with neither, the container
  // keeps its sprite.
  const std::shared_ptr<engine::RenderTexture>& photo =
      _polaroidRenderTexture ? _polaroidRenderTexture : camera->targetTexture();
  if (photo && _polaroidContainer) _polaroidContainer->sprite = engine::Sprite::Create(_polaroidPictures.Take(photo));
}

void GameplayUI::OfferInterstitial() {
  engine::AdsProvider& ads = engine::Services::Ads();
  // With no ad to wait for, inter goes up at once and neither handlers nor time limit are set.
  if (!ads.IsInterstitialReady()) {
    inter = true;
    return;
  }
  AdsEvents::canShow = false;
  ads.ShowInterstitial(kPhotoPlacement);
  AdsEvents::InterstialDismissed.Add(this, &GameplayUI::InterstialDissmissed);
  AdsEvents::InterstialDisplayFailed.Add(this, &GameplayUI::InterstialDisplayFailed);
  // The last resort: whatever the ad does, the result follows.
  engine::Ref<GameplayUI> self(this);
  // A limit left from an earlier photo is ended first, so it cannot cut this one short.
  interLimit.Kill();
  interLimit = engine::Sequence::Create()
                   .AppendInterval(_interstitialTimeLimit)
                   .AppendCallback([self] {
                     // If inter is already up, the dismissal or the failure came first and there
                     // is nothing left to do.
                     if (!self || inter) return;
                     engine::Log::Warning("GameplayUI: the interstitial after the photo did not end within " +
                                          std::to_string(static_cast<int>(self->_interstitialTimeLimit)) +
                                          " s; the result window opens anyway");
                     self->RaiseInter();
                   })
                   .SetUnscaledTime()
                   .SetTarget(this);
  // Sent after the handlers and the limit are in place, so reporting does not delay them.
  ReportInterstitial(kPhotoPlacement, Connection());
}

void GameplayUI::InterstialDissmissed() { RaiseInter(); }

void GameplayUI::InterstialDisplayFailed() {
  engine::Log::Info("GameplayUI: the interstitial after the photo could not be shown");
  RaiseInter();
}

// The shared end of all three outcomes: dismissal, failed display and time limit. Whichever comes
// first removes both handlers and the limit, so the others no longer act; calling it again only
// sets inter to true once more.
void GameplayUI::RaiseInter() {
  AdsEvents::InterstialDismissed.Remove(this, &GameplayUI::InterstialDissmissed);
  AdsEvents::InterstialDisplayFailed.Remove(this, &GameplayUI::InterstialDisplayFailed);
  interLimit.Kill();
  inter = true;
}

void GameplayUI::RestartLvl() {
  engine::AdsProvider& ads = engine::Services::Ads();
  if (ads.IsInterstitialReady()) {
    AdsEvents::canShow = false;
    ads.ShowInterstitial(kRestartPlacement);
    ReportInterstitial(kRestartPlacement, Connection());
  }
  // Raised whether or not an ad was shown, without waiting for its end; inter is left alone, as no
  // result window is pending here.
  OnRetryLevel();
}
