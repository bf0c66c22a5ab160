/*
 * Runs the wheel from filling its segments to delivering a prize. Enabling subscribes the
 * countdown and the buttons; a free spin, or the reward callback of a video, starts the Spin
 * routine, which picks an open segment first and only then turns the disc to it. The _spinning
 * flag keeps a second spin from starting and the buttons from returning early. Opening a segment
 * marks it won, and ChoosePrizeIndex refills the wheel once it finds none open.
 */
#include "game/rewards/wheel_controller.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/services/notifications.h"
#include "engine/services/services.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/prize.h"
#include "game/rewards/reward_haptics.h"
#include "game/rewards/reward_settings.h"
#include "game/rewards/wheel_of_fortune_settings.h"
#include "game/rewards/wheels_segment.h"
#include "game/services/ads_events.h"
#include "game/ui/t_immer.h"

bool WheelController::shown = false;
// The constant exists to make the registration happen during static initialisation; the registered
// function puts the flag back to false when the registry runs it.
const bool WheelController::resetRegistered =
    engine::StaticRegistry::Register("game.WheelController", [] { WheelController::shown = false; });

namespace {

constexpr const char* kRewarded = "rewarded";
constexpr float kFullTurn = 360.0f;
constexpr float kHalf = 0.5f;

void Show(const engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->gameObject()->SetActive(visible);
}

}  // namespace

// --- set-up ---

void WheelController::Awake() {
  (void)resetRegistered;
  // The order found here is the prize index order. It has to match the order in which the layout
  // places the children, because Spin turns an index straight into an angle.
  _wheelSegments.clear();
  if (_segmentHolder)
    for (WheelsSegment* segment : _segmentHolder->gameObject()->GetComponentsInChildren<WheelsSegment>(true))
      _wheelSegments.emplace_back(segment);
  if (!_wheelOfFortuneSettings) _wheelOfFortuneSettings = reward_settings::WheelOfFortune();
  // Eight segments give 45 degrees. With no segments the step is 0, which SegmentUnderPointer
  // answers with -1.
  _angleStep = _wheelSegments.empty() ? 0.0f : kFullTurn / static_cast<float>(_wheelSegments.size());
  Fill();
}

// Segments beyond the set-up's prizes hold nothing and count as won, so a spin never stops there
// (the content check refuses such a set-up).
void WheelController::Fill() {
  const auto& prizes = _wheelOfFortuneSettings->GetCurWheelSetUp();
  // Surplus prizes are logged and left out: of 9 prizes for 8 segments, the last is not placed.
  if (prizes.size() > _wheelSegments.size())
    engine::Log::Error(ToString() + ": the wheel set-up has " + std::to_string(prizes.size()) + " prizes for " +
                       std::to_string(_wheelSegments.size()) + " segments");
  for (size_t i = 0; i < _wheelSegments.size(); ++i) {
    WheelsSegment* segment = _wheelSegments[i].get();
    if (!segment) continue;
    if (i < prizes.size()) {
      segment->SetUp(prizes[i]);
    } else {
      segment->SetUp(nullptr);
      // Must follow SetUp, which clears the won mark.
      segment->wasOpened(true);
    }
  }
}

// --- enabling and buttons ---

void WheelController::OnEnable() {
  // Init and the subscription come before SetButtons, which asks the countdown whether a free spin
  // is due.
  if (_timmer) {
    _timmer->Init();
    _timmer->FreeSpin.Add(this, &WheelController::OnFreeSpinReady);
  }
  SetButtons();
  if (_spin) _spin->onClick.Add(this, &WheelController::FreeSpin);
  if (_close) _close->onClick.Add(this, &WheelController::Close);
  if (_adSpin) _adSpin->onClick.Add(this, &WheelController::PaidSpin);
  shown = true;
}

void WheelController::OnDisable() {
  if (_timmer) _timmer->FreeSpin.Remove(this, &WheelController::OnFreeSpinReady);
  // Clear empties the button's listener list, so a handler added from elsewhere goes too.
  if (_spin) _spin->onClick.Clear();
  if (_close) _close->onClick.Clear();
  if (_adSpin) _adSpin->onClick.Clear();
  // Without this, a reward arriving after the screen has closed would still call OnSpinReward.
  EndVideo();
  _spinning = false;  // a spin cut short by closing is over
  shown = false;
}

void WheelController::SetButtons() {
  // With no countdown object no spin counts as free, so the paid spin and the close button show.
  const bool free = _timmer && _timmer->hasFreeSpin();
  Show(_spin, free);
  Show(_adSpin, !free);
  Show(_close, !free);
}

void WheelController::HideButtons() {
  Show(_spin, false);
  Show(_adSpin, false);
  Show(_close, false);
}

// A countdown that runs out during a spin leaves the buttons to the spin's end.
void WheelController::OnFreeSpinReady(bool /*ready*/) {
  if (!_spinning) SetButtons();
}

void WheelController::Close() { gameObject()->SetActive(false); }

void WheelController::CloseTopPrizeScreen() {
  if (_wheelUIHolder) _wheelUIHolder->SetActive(true);
  // Spin adds this listener again for each top prize, so it is dropped here to keep the handlers
  // from piling up.
  if (_closeScreen) _closeScreen->onClick.Clear();
  if (_screenHolder) _screenHolder->SetActive(false);
}

void WheelController::UpPrize() { _wheelOfFortuneSettings->UpWheel(); }

// --- the spins ---

void WheelController::FreeSpin() {
  if (_spinning) return;
  ScheduleReminder();
  // Restarted before the spin, so that SetButtons, run when the spin ends, judges by the new
  // countdown.
  if (_timmer) _timmer->ResetTime();
  // The flag below relies on StartCoroutine running Spin up to its first co_await, which takes in
  // the ChoosePrizeIndex call. Set any earlier, the flag would be spent on the free spin itself.
  StartCoroutine(Spin());
  _justFreeSpined = true;  // after this spin's choice: it is the next spin that it guarantees
}

void WheelController::ScheduleReminder() {
  const int id = engine::Random::Range(0, std::numeric_limits<int>::max());
  engine::Services::Notifier().Schedule(std::to_string(id), kReminderTitle, "",
                                        engine::Clock::UtcNow() + std::chrono::hours(kReminderHours));
}

void WheelController::PaidSpin() {
  // The order of the test matters: no video is asked for during a spin. The handlers are added
  // only after a video was accepted, so a refusal leaves nothing to undo.
  if (_spinning || !AdsEvents::TryShowRewarded(kPlacement)) return;
  AdsEvents::GetReward.Add(this, &WheelController::OnSpinReward);
  AdsEvents::RewardDismissed.Add(this, &WheelController::OnSpinDismissed);
}

void WheelController::OnSpinReward() {
  // Both handlers go first, so a dismissal that follows the reward is not also reported as
  // canceled.
  EndVideo();
  if (!_spinning) StartCoroutine(Spin());
  AdsEvents::ReportEvents::Instance().SendAdsWatch(kRewarded, kPlacement, "watched");
}

void WheelController::OnSpinDismissed() {
  EndVideo();
  AdsEvents::ReportEvents::Instance().SendAdsWatch(kRewarded, kPlacement, "canceled");
}

void WheelController::EndVideo() {
  // OnDisable calls this even when no video was shown, so removing a handler that is not there has
  // to be harmless.
  AdsEvents::GetReward.Remove(this, &WheelController::OnSpinReward);
  AdsEvents::RewardDismissed.Remove(this, &WheelController::OnSpinDismissed);
}

bool WheelController::IsTopPrize(int index) const {
  const auto& top = _wheelOfFortuneSettings->GetTopPrizeIndexes();
  return std::find(top.begin(), top.end(), index) != top.end();
}

// Gathers the open segments, refilling the wheel if there are none, then lets a pending guarantee
// pick a top prize or else draws at random. It is no mere query: a call can advance the stored
// set-up, refill the segments and spend the guarantee.
int WheelController::ChoosePrizeIndex() {
  std::vector<int> open;
  for (size_t i = 0; i < _wheelSegments.size(); ++i)
    if (_wheelSegments[i] && !_wheelSegments[i]->wasOpened()) open.push_back(static_cast<int>(i));
  if (open.empty()) {
    _wheelOfFortuneSettings->UpWheel();
    // Advancing alone changes only the settings; Fill puts the new prizes into the segments and
    // clears their won marks, so the second search can find them.
    Fill();
    for (size_t i = 0; i < _wheelSegments.size(); ++i)
      if (_wheelSegments[i] && !_wheelSegments[i]->wasOpened()) open.push_back(static_cast<int>(i));
    if (open.empty()) return -1;  // no set-up has a prize to give
  }
  if (_justFreeSpined) {
    // Spent even when no top prize is open, so the guarantee does not carry over to a later spin.
    _justFreeSpined = false;
    // The list was built in rising order, so the first match is the lowest top index.
    for (int index : open)
      if (IsTopPrize(index)) return index;
  }
  int index = open.front();
  // A draw that avoids the top prizes ends the loop; otherwise the last draw stands. With 2 top
  // prizes among 8 open segments, a top one is hit with chance (2/8)^3, or 1 in 64. If only top
  // prizes are open, the third draw is returned, so a valid index still results.
  for (int draw = 0; draw < kTopPrizeDraws; ++draw) {
    index = open[engine::Random::Range(0, static_cast<int>(open.size()))];
    if (!IsTopPrize(index)) break;
  }
  return index;
}

int WheelController::SegmentUnderPointer() const {
  // The step test also keeps count from being zero in the remainder below.
  if (!_rotationPoint || _angleStep <= 0.0f) return -1;
  const float turned = _rotationPoint->localEulerAngles().z;  // the disc's own turn, about z
  const int count = static_cast<int>(_wheelSegments.size());
  const int steps = static_cast<int>(std::lround(-turned / _angleStep));
  // The remainder of a negative number is negative or zero in C++, hence the added count. With 8
  // segments and z = 270, steps is -6 and the result is 2.
  return ((steps % count) + count) % count;
}

engine::Routine WheelController::Spin() {
  // Set before the routine first waits, so a second press or a countdown running out finds the
  // spin under way.
  _spinning = true;
  reward_haptics::Vibrate(reward_haptics::kMediumImpact);
  HideButtons();
  const int index = ChoosePrizeIndex();
  if (index < 0) {
    engine::Log::Error(ToString() + ": the wheel has no prize to give");
    // The routine ends here without reaching its last lines, so it has to release the flag and
    // bring the buttons back itself.
    _spinning = false;
    SetButtons();
    co_return;
  }

  // The tilt out and back, and the turn, all at once.
  if (engine::Transform* tilt = _rotationHolderPoint.get()) {
    // Each half takes half the spin: with 2 seconds, one to _middleRot and one back, so the tilt
    // ends as the disc stops.
    engine::Sequence::Create()
        .SetTarget(tilt)
        .Append(engine::Tweens::LocalRotate(tilt, _middleRot, _spinTime * kHalf).SetEase(_easeToMid))
        .Append(engine::Tweens::LocalRotate(tilt, _defaultRot, _spinTime * kHalf).SetEase(_easeBack));
  }
  if (engine::Transform* disc = _rotationPoint.get()) {
    // For 45 degree segments this is 16.875 degrees to either side, while the border lies at 22.5.
    const float halfSegment = _angleStep * kHalf * kStopSpread;
    const float j = engine::Random::Range(-halfSegment, halfSegment);
    // With 3 full turns, a 45 degree step, index 2, j = 5 and a zero _defaultRot, z is -1080 + 5 -
    // 90 = -1165. That shows as 275, which SegmentUnderPointer rounds to segment 2. The target is
    // absolute, so offsets from earlier spins do not add up.
    const glm::vec3 to = _defaultRot + glm::vec3(0.0f, 0.0f,
                                                 -kFullTurn * static_cast<float>(_numOfSpinsBeforeResult) + j -
                                                     _angleStep * static_cast<float>(index));
    engine::Tween turn = engine::Tweens::LocalRotate(disc, to, _spinTime, engine::RotateMode::FastBeyond360);
    if (_useAnimationCurve)
      turn.SetEase(_curveAnim);
    else
      turn.SetEase(_spinEase);
  }
  // As long as the tweens, so the prize is handed over when the disc comes to rest.
  co_await engine::WaitForSeconds{_spinTime};

  // Fetched after the wait, through the weak reference, because the segment may have gone in the
  // meantime.
  WheelsSegment* segment = _wheelSegments[static_cast<size_t>(index)].get();
  const std::shared_ptr<IPrize> prize = segment ? segment->_holdedPrize : nullptr;
  engine::Log::Info("the wheel stops on segment " + std::to_string(index) + ": " +
                    (prize ? prize->ResourcePath() : std::string("nothing")));
  if (segment) segment->Open();
  // Asked before the ChoosePrizeIndex call below can advance the set-up, since the top indexes
  // belong to the current one.
  if (IsTopPrize(index) && prize) {
    prize->SetUp(_itemImageHolder, _valueHolder);
    co_await engine::WaitForSeconds{kTopScreenDelay};
    if (_screenHolder) _screenHolder->SetActive(true);
    if (_closeScreen) _closeScreen->onClick.Add(this, &WheelController::CloseTopPrizeScreen);
    if (_wheelUIHolder) _wheelUIHolder->SetActive(false);
    // The call also clears _justFreeSpined, so a free spin that won a top prize does not guarantee
    // another. After an ordinary prize the refill waits for the next spin's choice.
    ChoosePrizeIndex();  // its result unused: moves to the next set-up when this was the last segment
  }
  _spinning = false;
  SetButtons();
}
