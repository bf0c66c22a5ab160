/*
 * Runs the result window from the score to the way out. Show fills the texts and wires the
 * buttons; startResultAnim plays the score and reports the level. The player then takes the plain
 * money or watches a rewarded ad for a multiple, and both ways raise OnFinishedMatching, which
 * starts the accessory fill. Leaving goes through WaitForAnimationsAndGoOn, then the lucky wheel,
 * the single chest and the chest room, each only when due, and ends in Hide. Button handlers are
 * added for one showing and taken off again, and timeScaleChanged marks that the global time scale
 * must be restored.
 */
#include "game/ui/result_ui.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/time.h"
#include "engine/services/ads.h"
#include "engine/services/network.h"
#include "engine/services/services.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/config/game_data.h"
#include "game/config/money_logic.h"
#include "game/config/player_statistics.h"
#include "game/effects/interface_sounds.h"
#include "game/level/level_result.h"
#include "game/mechanics/evaluate.h"
#include "game/rewards/one_chest_manager.h"
#include "game/services/ads_events.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/interface_points.h"
#include "game/ui/money_animator.h"

engine::Event<> ResultUI::OnFinishedMatching;
engine::Event<> ResultUI::OnInstrumentOpened;
const bool ResultUI::resetRegistered = engine::StaticRegistry::Register("ResultUI", [] {
  OnFinishedMatching.Clear();
  OnInstrumentOpened.Clear();
});

namespace {

using QUELM::UI::WindowData;
using Reports = AdsEvents::ReportEvents;

// Warning: analytics reads these names and values.
const std::string kRegularLevelPrefix = "LevelRegular_";
const std::string kBonusLevelPrefix = "LevelBonus_";
const std::string kLevelDifficulty = "standart";

// Missing references are skipped here and in the helpers below, so callers pass optional scene
// content without a check.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

void Add(const engine::Ref<engine::Button>& button, ResultUI* window, void (ResultUI::*handler)()) {
  if (engine::Button* b = button.get()) b->onClick.Add(window, handler);
}

void Remove(const engine::Ref<engine::Button>& button, ResultUI* window, void (ResultUI::*handler)()) {
  if (engine::Button* b = button.get()) b->onClick.Remove(window, handler);
}

void SetTexts(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
  for (const auto& text : texts)
    if (text) text->text = value;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void ResultUI::Awake() {
  (void)resetRegistered;
  UIWindow::Awake();
  // The window listens to its own static events, so the money choice and the fill need not call
  // the next step directly. The events outlive the window, which is why OnDestroy must remove both
  // handlers.
  OnFinishedMatching.Add(this, &ResultUI::StartPlayFillAnim);
  OnInstrumentOpened.Add(this, &ResultUI::ShowUnlockedWindow);
}

void ResultUI::OnDestroy() {
  OnFinishedMatching.Remove(this, &ResultUI::StartPlayFillAnim);
  OnInstrumentOpened.Remove(this, &ResultUI::ShowUnlockedWindow);
  GameplayUI::OnShouldWinLevel.Remove(this, &ResultUI::SetUpMatching);
  // The time scale is global: a window destroyed in the middle of its wait would otherwise leave
  // the next scene running at the altered speed.
  if (timeScaleChanged) engine::Time::timeScale(1.0f);
}

void ResultUI::Run(engine::Routine routine) {
  // A routine given to an inactive window is dropped, not kept for later.
  if (isActiveAndEnabled()) StartCoroutine(std::move(routine));
}

bool ResultUI::Connection() {
  if (engine::Network::reachability() != engine::NetworkReachability::NotReachable) return true;
  engine::Log::Info("No Internet");
  return false;
}

// ---------------------------------------------------------------- the matching picture

void ResultUI::SetUpMatching() {
  if (_resultForMatching) SetResult(engine::Sprite::Create(_matchingPictures.Take(_resultForMatching)));
  if (GameplayUI* gameplay = _gameplayUI.get()) SetOrder(gameplay->GetOrderSprite());
}

void ResultUI::SetOrder(std::shared_ptr<engine::Sprite> sprite) {
  if (_OrderContainer) _OrderContainer->sprite = std::move(sprite);
}

void ResultUI::SetResult(std::shared_ptr<engine::Sprite> sprite) {
  if (_ResultContainer) _ResultContainer->sprite = std::move(sprite);
}

// ---------------------------------------------------------------- show and hide

int ResultUI::Multiplier() const { return LevelResultData::isBonusLvl ? _BonusMult : _mult; }

int ResultUI::EarnedMoney() const {
  return MoneyLogic::findRaisedSumm(LevelResultData::MoneyAtStake, LevelResultData::earnedStars());
}

// The part an ad adds on top of the plain payment: with 100 earned and a multiplier of 3 this is
// 200, shown with a plus sign beside the 100.
int ResultUI::ExtraMoney() const { return EarnedMoney() * (Multiplier() - 1); }

void ResultUI::Show(std::function<void()> onShowed, std::function<void()> onHided) {
  // Taken before the base call changes the state. Showing an open window again must not add the
  // button handlers twice, since one click would then run them twice.
  const bool wasShown = data.state == WindowData::State::Enable;
  UIWindow::Show(std::move(onShowed), std::move(onHided));
  if (wasShown || data.state != WindowData::State::Enable) return;
  shown = true;
  InterfaceSounds::Play(InterfaceSounds::Sound::complete);
  if (engine::RectTransform* matching = _MatchingContainer.get()) matching->anchoredPosition = glm::vec2(0.0f);
  _gotKeys = 0;
  // The previous showing hid both refusal buttons once its money choice was made, so they are
  // brought back here.
  SetShown(_noThx, true);
  SetShown(_noThxBonus, true);
  Add(_noThx, this, &ResultUI::InvokeOnFinishedMatchingNoThx);
  Add(_noThxBonus, this, &ResultUI::InvokeOnFinishedMatchingNoThx);
  Add(_Next, this, &ResultUI::Hide);
  SetShown(_OneChestRoot, false);
  Add(finishButton, this, &ResultUI::CheckOneChestApear);
  Add(_GetTool, this, &ResultUI::CheckOneChestApear);
  const bool bonus = LevelResultData::isBonusLvl;
  SetShown(_matchingContainer, !bonus);
  SetShown(_bonusContainer, bonus);
  SetShown(goToInstruments, !bonus);
  SetShown(_bonusLvlButtonNext, bonus);
  // Just one of the two buttons gets the ad handler, depending on the kind of level. Hide and
  // CloseMoneyOffers remove it from both, so they need not know which was chosen.
  Add(bonus ? _bonusLvlButtonNext : goToInstruments, this, &ResultUI::InvokeOnFinishedMatching);
  if (_matchingTest) _matchingTest->text = bonus ? _lvlCompletedText : _matchingText;
  SetTexts(_textToSetEarnedMoney, std::to_string(EarnedMoney()));
  SetTexts(_textToSetEarnedMoneyWplus, "+" + std::to_string(ExtraMoney()));
  SetShown(fillRoot, false);
  SetUnlockedItem(false);
}

void ResultUI::Hide() {
  // The cleanup runs once per showing; a further Hide goes straight to the base class.
  if (shown) {
    shown = false;
    OneChestManager::ChestOpened.Remove(this, &ResultUI::ShowUnlockedWindow);
    Remove(_Next, this, &ResultUI::Hide);
    Remove(finishButton, this, &ResultUI::CheckOneChestApear);
    Remove(_GetTool, this, &ResultUI::CheckOneChestApear);
    Remove(_bonusLvlButtonNext, this, &ResultUI::InvokeOnFinishedMatching);
    Remove(goToInstruments, this, &ResultUI::InvokeOnFinishedMatching);
    Remove(_noThx, this, &ResultUI::InvokeOnFinishedMatchingNoThx);
    Remove(_noThxBonus, this, &ResultUI::InvokeOnFinishedMatchingNoThx);
    Remove(_OneChestButtonContinue, this, &ResultUI::CheckChestsApear);
    Remove(_GetItemButton, this, &ResultUI::CheckChestsApear);
    Remove(_OneChestOpen, this, &ResultUI::OpenChest);
    Remove(_OneChestButtonOpen, this, &ResultUI::OpenChest);
    if (_chestRoot && _chestRoot->activeSelf()) {
      Remove(_ChestContinue, this, &ResultUI::Hide);
      Remove(_moreKeys, this, &ResultUI::AddKeys);
      SetShown(_chestRoot, false);
    }
    for (const auto& star : stars) SetShown(star, false);
    // Closing ends the interest in a pending ad, so its outcome no longer reaches this window.
    AdsEvents::GetReward.Remove(this, &ResultUI::SuccessesAd);
    AdsEvents::RewardDismissed.Remove(this, &ResultUI::DissmissAd);
    if (timeScaleChanged) {
      // A wait cut short by closing must not leave the game slowed down.
      engine::Time::timeScale(1.0f);
      timeScaleChanged = false;
    }
  }
  UIWindow::Hide();
}

void ResultUI::Hided() {
  // The score, percent and accessory tweens all have this window as their target, so one call
  // stops them before the base finishes hiding.
  engine::Tweens::Kill(this);
  UIWindow::Hided();
}

// ---------------------------------------------------------------- the score bar and stars

std::string ResultUI::PercentText(float score) {
  // The cast cuts the fraction off, so the text moves to the next percent only when that is fully
  // reached.
  return std::to_string(static_cast<int>(score * static_cast<float>(kPercent))) + "%";
}

void ResultUI::startResultAnim() {
  Run(ConfettiRoutine());
  const float score = Evaluate::score;
  RunScoreBar(score);
  const int earned = LevelResultData::earnedStars();
  if (_numStars) _numStars->text = "+" + std::to_string(earned);
  // Stars light from the first on: with 2 earned out of 3, indexes 0 and 1 are shown and 2 is
  // hidden.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) SetShown(stars[i], i < earned);

  const bool bonus = LevelResultData::isBonusLvl;
  const int level = PlayerStatistics::Level();
  const int entries = GameData::GetSettings().levels().Count();
  // Levels repeat after the last entry: level 23 with 10 entries reports 3. With no entries the
  // level number is used as it is, which avoids a remainder by zero.
  const int loop = entries > 0 ? level % entries : level;
  const std::string name = (bonus ? kBonusLevelPrefix : kRegularLevelPrefix) + std::to_string(loop);
  // Bonus and regular levels have their own thresholds, and a score exactly on the threshold
  // counts as a win.
  const bool win = score >= (bonus ? kWinFromBonus : kWinFromRegular);
  Reports::Instance().SendLevelFinish(loop, name, level, loop, false, kLevelDifficulty, win ? "win" : "lose",
                                      AdsEvents::time, static_cast<int>(score * static_cast<float>(kPercent)));
  engine::Log::Info((bonus ? "timeb " : "time ") + std::to_string(AdsEvents::time));
}

void ResultUI::ResultAnim() { RunScoreBar(Evaluate::score); }

void ResultUI::RunScoreBar(float score) {
  if (_progressBar) _progressBar->fillAmount(0.0f);
  if (engine::Slider* bar = _fillBar.get()) {
    engine::Tweens::Kill(bar);
    bar->value(0.0f);
    engine::Ref<engine::Slider> target(bar);
    engine::Tween fill = engine::Tween::FromTo(
                             [target](float v) {
                               if (engine::Slider* s = target.get()) s->value(v);
                             },
                             0.0f, score, fillProgressDuration)
                             .SetTarget(this);
    fillCurve.ApplyTo(fill);
  }
  engine::Ref<engine::Text> text = _score;
  // The text gets its own tween with the same range, duration and curve as the bar, so the two
  // stay in step, and the number still runs when there is no bar.
  engine::Tween percent = engine::Tween::FromTo(
                              [text](float v) {
                                if (engine::Text* t = text.get()) t->text = PercentText(v);
                              },
                              0.0f, score, fillProgressDuration)
                              .SetTarget(this);
  fillCurve.ApplyTo(percent);
}

engine::Routine ResultUI::ConfettiRoutine() {
  // Switched off first so that the later switch is a real activation; an object already active
  // would not get OnEnable again.
  SetShown(Confetti, false);
  co_await engine::WaitForSeconds{confettiDelay};
  SetShown(Confetti, true);
}

// ---------------------------------------------------------------- the money choice

glm::vec3 ResultUI::CoinsStart() const {
  const engine::Camera* camera = _effectsCamera.get();
  const engine::Button* button = _noThx.get();
  // Without the camera, the button or its rect there is no point to convert, and the coins start
  // from the world origin.
  if (!camera || !button || !button->gameObject()->rectTransform()) return glm::vec3(0.0f);
  return interface_points::WorldPointOf(*button->gameObject()->rectTransform(), *camera, kEffectsDepth);
}

void ResultUI::CloseMoneyOffers() {
  // Shared by both payment paths. _noThx only loses its handler here; it is hidden by
  // StartPlayFillAnim once OnFinishedMatching is raised.
  Remove(_noThx, this, &ResultUI::InvokeOnFinishedMatchingNoThx);
  Remove(_noThxBonus, this, &ResultUI::InvokeOnFinishedMatchingNoThx);
  Remove(goToInstruments, this, &ResultUI::InvokeOnFinishedMatching);
  Remove(_bonusLvlButtonNext, this, &ResultUI::InvokeOnFinishedMatching);
  SetShown(goToInstruments, false);
  SetShown(_bonusLvlButtonNext, false);
  SetShown(_noThxBonus, false);
}

void ResultUI::InvokeOnFinishedMatchingNoThx() {
  const glm::vec3 from = CoinsStart();
  // The offers are closed before the money is added, so a second click cannot pay again or start
  // an ad for money already taken.
  CloseMoneyOffers();
  MoneyLogic::AddMoney(MoneyAtStake, LevelResultData::earnedStars(), from);
  engine::Log::Info("pressed");
  OnFinishedMatching();
}

void ResultUI::InvokeOnFinishedMatching() {
  engine::AdsProvider& ads = engine::Services::Ads();
  // With no ad ready the click has no effect, and the handlers stay in place for another try.
  if (!ads.IsRewardedReady()) return;
  ads.ShowRewarded(kMoneyPlacement);
  const bool connection = Connection();
  Reports::Instance().SendAdsAvaliable(Reports::AdsType::rewarded, kMoneyPlacement, Reports::Available::success,
                                       connection);
  Reports::Instance().SendAdsStart(Reports::AdsType::rewarded, kMoneyPlacement, connection, "start");
  // The two outcomes are added as a pair, and whichever comes first removes both, so one ad leads
  // to one result.
  AdsEvents::GetReward.Add(this, &ResultUI::SuccessesAd);
  AdsEvents::RewardDismissed.Add(this, &ResultUI::DissmissAd);
}

void ResultUI::SuccessesAd() {
  AdsEvents::GetReward.Remove(this, &ResultUI::SuccessesAd);
  AdsEvents::RewardDismissed.Remove(this, &ResultUI::DissmissAd);
  // On the first level the fixed payout replaces the stake before the multiplier is applied. On
  // other levels a stake of 50 with a multiplier of 3 passes 150 on.
  if (PlayerStatistics::Level() == 0) MoneyAtStake = MoneyLogic::FirstLevelPayout;
  const glm::vec3 from = CoinsStart();
  CloseMoneyOffers();
  MoneyLogic::AddAdMoney(MoneyAtStake * Multiplier(), LevelResultData::earnedStars(), from);
  Reports::Instance().SendAdsWatch(Reports::AdsType::rewarded, kMoneyPlacement,
                                   engine::Network::reachability() != engine::NetworkReachability::NotReachable,
                                   "watched");
  OnFinishedMatching();
}

void ResultUI::DissmissAd() {
  // Nothing is paid and the offers are not closed, so the player can still start another ad or
  // take the plain money.
  AdsEvents::GetReward.Remove(this, &ResultUI::SuccessesAd);
  AdsEvents::RewardDismissed.Remove(this, &ResultUI::DissmissAd);
  Reports::Instance().SendAdsWatch(Reports::AdsType::rewarded, kMoneyPlacement,
                                   engine::Network::reachability() != engine::NetworkReachability::NotReachable,
                                   "canceled");
}

// ---------------------------------------------------------------- the accessory

void ResultUI::StartPlayFillAnim() {
  SetShown(_noThx, false);
  const int total = PlayerStatistics::TotalStars();
  // The total already holds this level's stars: with 12 in total and 3 earned, the fill runs from
  // 9 to 12.
  Run(FillRoutine(total - LevelResultData::earnedStars(), total));
}

engine::Routine ResultUI::FillRoutine(int previous, int current) {
  _playFillAnimation = true;
  SetShown(_unlockRoot, false);
  SetShown(fillRoot, true);
  const auto accessory = GameData::GetAccessories().GetCurAccessory();
  if (!accessory) {
    SetShown(fillRoot, false);
    // The flag must be lowered on this early way out as well, or the wait in
    // WaitForAnimationsAndGoOn would never end.
    _playFillAnimation = false;
    co_return;
  }
  const int needed = accessory->starsToUnlock;
  const auto picture = accessory->accessoryImage();
  for (const auto& image : {resultSprite, _silhouette, _unlockedItem})
    if (image) image->sprite = picture;
  engine::Log::Info(std::to_string(previous) + " " + std::to_string(current));
  // The old amount is set before the delay, so the player first sees where the last level left the
  // bar.
  if (resultSprite) resultSprite->fillAmount(accessory->GetPercent(previous));
  const std::string ofNeeded = "/" + std::to_string(needed);
  if (fillAmountText) fillAmountText->text = std::to_string(previous) + ofNeeded;
  const float target = accessory->GetPercent(current);

  // Counted in real time, so the time scale set by WaitForAnimationsAndGoOn does not change this
  // pause.
  co_await engine::WaitForSecondsRealtime{delayAfterMatchingFinishedBeforeFill};

  engine::Ref<ResultUI> self(this);
  engine::Ref<engine::Image> fill = resultSprite;
  engine::Tween::FromTo(
      [fill](float v) {
        if (engine::Image* image = fill.get()) image->fillAmount(v);
      },
      accessory->GetPercent(previous), target, fillAmountDuration)
      .SetTarget(this)
      .OnComplete([self, target] {
        // Below 1 the accessory is still incomplete and the money view stays. At 1 the event opens
        // the unlocked window first, then the item replaces money and stars.
        if (!self || target < 1.0f) return;
        OnInstrumentOpened();
        self->SetUnlockedItem(true);
      });
  engine::Ref<engine::Text> text = fillAmountText;
  engine::Tween::FromTo(
      [text, ofNeeded](int v) {
        if (engine::Text* t = text.get()) t->text = std::to_string(v) + ofNeeded;
      },
      previous, current, fillAmountDuration)
      .SetTarget(this);
  _playFillAnimation = false;
  // Decided in whole stars, not by the fraction: with 12 needed, a total of 12 passes and 11 does
  // not.
  if (current >= needed) PlayerStatistics::SetCurAccessory(accessory->accessoryObject);
}

void ResultUI::SetUnlockedItem(bool unlocked) {
  // The item and the money and stars are never shown together; one flag switches all three roots.
  SetShown(_unlockRoot, unlocked);
  SetShown(_moneyHolder, !unlocked);
  SetShown(_starsRoot, !unlocked);
}

// ---------------------------------------------------------------- leaving

void ResultUI::CheckOneChestApear() {
  // Taken off at the first press, so finishButton cannot start the leaving sequence a second time.
  Remove(finishButton, this, &ResultUI::CheckOneChestApear);
  Run(WaitForAnimationsAndGoOn());
}

engine::Routine ResultUI::WaitForAnimationsAndGoOn() {
  if (_playFillAnimation || MoneyAnimator::isRun) {
    engine::Time::timeScale(_animationSpeed);
    // Raised for the length of the wait, so that Hide or OnDestroy can restore the time scale if
    // this routine is stopped before it does so itself.
    timeScaleChanged = true;
    co_await engine::WaitUntil{[this] { return !_playFillAnimation && !MoneyAnimator::isRun; }};
    engine::Time::timeScale(1.0f);
    timeScaleChanged = false;
  }
  // Wired before the chest is offered, because after a successful offer the routine ends and this
  // button is what carries the sequence on.
  Add(_OneChestButtonContinue, this, &ResultUI::CheckChestsApear);
  SetUnlockedItem(false);
  // A wheel that was opened gets one frame before its state is polled. When no wheel is up, the
  // wait below passes.
  if (WheelIsDue(PlayerStatistics::Level()) && ShowLuckyWheel()) co_await engine::NextFrame{};
  co_await engine::WaitUntil{[this] { return !LuckyWheelShown(); }};
  // The offer is tried only when due; if it fails, the sequence goes on to the chest room as
  // though none had been due.
  if (OneChestIsDue(PlayerStatistics::Level()) && OfferSingleChest()) co_return;
  CheckChestsApear();
}

void ResultUI::CheckChestsApear() {
  Remove(_OneChestButtonContinue, this, &ResultUI::CheckChestsApear);
  // Clear drops every listener of this button, unlike the calls around it, which remove only this
  // window's handlers.
  if (engine::Button* item = _GetItemButton.get()) item->onClick.Clear();
  Remove(_OneChestOpen, this, &ResultUI::OpenChest);
  Remove(_OneChestButtonOpen, this, &ResultUI::OpenChest);
  SetShown(_OneChestRoot, false);
  // OpenChestRoom is called only when the room is due. If it opens, this window stays up;
  // otherwise it closes here.
  if (!ChestRoomIsDue() || !OpenChestRoom()) Hide();
}
