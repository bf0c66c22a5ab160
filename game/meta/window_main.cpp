/*
 * Runs the barbershop's main window. Show resets the camera, may put up an interstitial, binds the
 * buttons and then decides what the player sees. A bonus level ends it early with a jump to
 * gameplay; otherwise the caption, the first-purchase hint and the wheel button follow from saved
 * progress. The button handlers pass control to MetaManager or WindowManager.
 */
#include "game/meta/window_main.h"

#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/meta/camera_rotation_around.h"
#include "game/meta/meta_manager.h"
#include "game/meta/whindow_wheel.h"
#include "game/meta/window_manager.h"
#include "game/meta/window_upgrade.h"
#include "game/services/ads_events.h"

using Reports = AdsEvents::ReportEvents;

// Removing first makes a repeated Show harmless: the action stays on the button once.
void WindowMain::Bind(const engine::Ref<engine::Button>& button, void (WindowMain::*action)()) {
  if (engine::Button* b = button.get()) {
    b->onClick.Remove(this, action);
    b->onClick.Add(this, action);
  }
}

void WindowMain::Unbind(const engine::Ref<engine::Button>& button, void (WindowMain::*action)()) {
  if (engine::Button* b = button.get()) b->onClick.Remove(this, action);
}

void WindowMain::Show() {
  IWindow::Show();
  if (CameraRotationAround* rig = CameraRotationAround::cameraRotationAround.get()) rig->ResetCamera();
  ShowInterstitial();
  Bind(_play, &WindowMain::Play);
  Bind(_goToShop, &WindowMain::OpenCollection);
  Bind(_goToUpgrade, &WindowMain::OpenUpgrade);
  Bind(_tutorialUpgrade, &WindowMain::OpenUpgrade);
  Bind(_goToWheel, &WindowMain::OpenWheel);

  if (PlayerStatistics::IsBonusLevel()) {
    if (engine::Text* caption = _textHolder.get()) caption->text = _bonusLvl;
    // Straight back to play; the hint waits for a visit the player can see.
    Play();
    return;
  }
  const int level = PlayerStatistics::Level();
  const int bonusBefore = GameData::GetSettings().levels().GetFinishedBonusLevelsCount(level);
  // Finished bonus levels are left out of the number shown: with level at 7 and 2 bonus levels
  // finished, 7 - 2 + 1 gives 6.
  if (engine::Text* caption = _textHolder.get()) caption->text = _lvl + std::to_string(level - bonusBefore + 1);

  // The flag is stored as soon as the hint's turn comes, so it is not offered again even if the
  // player leaves without following it. With the default price of 150, a balance of 149 is too
  // little and 150 is enough.
  if (engine::Prefs::GetInt(metaFirstKey, 0) == 0 && PlayerStatistics::Money() >= _fisrBuyPrice) {
    if (engine::Button* play = _play.get()) play->gameObject()->SetActive(false);
    if (engine::GameObject* label = _txtPlay.get()) label->SetActive(false);
    engine::Prefs::SetInt(metaFirstKey, 1);
    if (engine::GameObject* hint = _metaTutorial.get()) hint->SetActive(true);
  }

  // The wheel's button waits for the wheel: shown after a level once, and a wheel in its window.
  bool wheel = engine::Prefs::GetInt(wheelIsActiveKey, 0) != 0;
  // Without a window manager the saved flag alone decides. With one, the cast gives null for a
  // missing window or one of another type, and the button stays hidden.
  if (WindowManager* windows = WindowManager::windowManager.get()) {
    auto* wheelWindow = dynamic_cast<WhindowWheel*>(windows->Find(Windows::Wheel));
    wheel = wheel && wheelWindow && wheelWindow->HasWheel();
  }
  if (engine::Button* button = _goToWheel.get()) button->gameObject()->SetActive(wheel);
}

// Mirrors the bindings made in Show; a button added there needs its pair here.
void WindowMain::Hide() {
  IWindow::Hide();
  Unbind(_play, &WindowMain::Play);
  Unbind(_goToShop, &WindowMain::OpenCollection);
  Unbind(_goToUpgrade, &WindowMain::OpenUpgrade);
  Unbind(_tutorialUpgrade, &WindowMain::OpenUpgrade);
  Unbind(_goToWheel, &WindowMain::OpenWheel);
}

// Each time the window comes up, an optional interstitial when the cool-down allows one.
void WindowMain::ShowInterstitial() {
  if (!AdsEvents::canShow || !AdsEvents::IsInterstitialReady()) return;
  // Cleared before the ad goes up, so another visit cannot start a second one until canShow is set
  // again elsewhere.
  AdsEvents::canShow = false;
  AdsEvents::ShowInterstitial(kInterstitialPlacement);
  Reports::Instance().SendAdsAvaliable(Reports::AdsType::inter, kInterstitialPlacement, Reports::Available::success);
  Reports::Instance().SendAdsStart(Reports::AdsType::inter, kInterstitialPlacement);
  Reports::Instance().SendAdsWatch(Reports::AdsType::inter, kInterstitialPlacement, "watched");
}

void WindowMain::Play() {
  if (MetaManager* manager = MetaManager::metaManager.get()) manager->GoToGamePlay();
}

// Serves both the ordinary upgrade button and the one in the hint. Only while the hint is up does
// it bring back the play button and its label, which Show had hidden, and store the upgrade
// window's first-time flag.
void WindowMain::OpenUpgrade() {
  if (engine::GameObject* hint = _metaTutorial.get(); hint && hint->activeSelf()) {
    hint->SetActive(false);
    if (engine::Button* play = _play.get()) play->gameObject()->SetActive(true);
    if (engine::GameObject* label = _txtPlay.get()) label->SetActive(true);
    engine::Prefs::SetInt(WindowUpgrade::upgradeFirstKey, 1);
  }
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Upgrade, false);
}

// As with the other windows opened from here, passing false for additive makes the manager hide
// this one, which unbinds its buttons.
void WindowMain::OpenCollection() {
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Collection, false);
}

void WindowMain::OpenWheel() {
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Wheel, false);
}
