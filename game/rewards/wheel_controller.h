#pragma once
// WheelController: the lucky wheel screen. One spin is free every 12 hours (the countdown is a
// TImmer); further spins cost a rewarded video ("WheelOfFortune"). A won segment is greyed and
// cannot be won again until every segment has been won; then the wheel is filled from the next
// set-up of WheelOfFortuneSettings. Top prizes are hard to hit on an ordinary spin (three draws
// avoid them), but the spin after a free spin that missed them lands on the lowest open one.
//
// Buttons: while a free spin is due only the free spin shows (the wheel cannot be closed); else
// the paid spin and the close button; none during a spin. The free spin schedules the reminder
// notification ("The Lucky Wheel is now available! Take your reward!") 12 hours on.
//
// The disc turns to -360 x _numOfSpinsBeforeResult - _angleStep x index + j degrees about z, j a
// random share of half a segment, so it stops over the chosen segment (segment i sits at
// i x _angleStep degrees counterclockwise from the pointer; see WheelSegmentsLayout).
//
// Lifetime: `shown` is static (true while a wheel screen is enabled; the result window waits on
// it) and reset between tests. The countdown, video and button subscriptions are made on enable
// or when a video is shown and removed on disable or when it ends; the spin is this component's
// routine, and its tweens target the transforms they turn. References are weak.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class TImmer;
class WheelsSegment;
class WheelOfFortuneSettings;

class WheelController : public engine::Behaviour {
 public:
  static inline const std::string kPlacement = "WheelOfFortune";
  static inline const std::string kReminderTitle = "The Lucky Wheel is now available! Take your reward!";
  static inline const std::string kReminderIcon = "app_icon";  // the notification's large icon
  static constexpr int kReminderHours = 12;
  static constexpr int kTopPrizeDraws = 3;         // an ordinary spin draws at most this often
  static constexpr float kTopScreenDelay = 0.25f;  // seconds after the stop
  // The stop falls within this share of half a segment from its centre: never on a border line,
  // where the pointer would seem to name the neighbour.
  static constexpr float kStopSpread = 0.75f;

  static bool shown;  // a wheel screen is enabled

  // --- scene content, in the design's order
  engine::Ref<engine::Transform> _rotationPoint;  // the disc
  engine::Ref<engine::Transform> _segmentHolder;
  std::vector<engine::Ref<WheelsSegment>> _wheelSegments;
  std::shared_ptr<WheelOfFortuneSettings> _wheelOfFortuneSettings;
  float _angleStep = 0.0f;                         // degrees per segment
  engine::Ref<engine::GameObject> _wheelUIHolder;  // hidden while a top prize is shown
  float _spinTime = 2.0f;
  bool _useAnimationCurve = false;
  engine::Ease _spinEase = engine::Ease::OutQuart;
  engine::AnimationCurve _curveAnim;
  int _numOfSpinsBeforeResult = 3;
  engine::Ref<engine::Transform> _rotationHolderPoint;  // tips during the spin
  glm::vec3 _middleRot{0.0f};
  glm::vec3 _defaultRot{0.0f};
  engine::Ease _easeToMid = engine::Ease::OutSine;
  engine::Ease _easeBack = engine::Ease::InOutSine;
  engine::Ref<engine::Button> _close;
  engine::Ref<engine::Button> _spin;              // the free spin
  engine::Ref<engine::GameObject> _screenHolder;  // the top-prize screen
  engine::Ref<engine::Button> _closeScreen;
  engine::Ref<engine::Image> _itemImageHolder;
  engine::Ref<engine::Text> _valueHolder;
  engine::Ref<engine::Button> _adSpin;  // the paid spin
  engine::Ref<TImmer> _timmer;
  bool _justFreeSpined = false;

  // --- actions
  void FreeSpin();
  void PaidSpin();
  void Close();
  void CloseTopPrizeScreen();
  // Advances to the next set-up; nothing in the game calls it.
  void UpPrize();
  // The segment the next spin stops on (see the class comment); -1 when there is nothing to win.
  int ChoosePrizeIndex();
  bool spinning() const { return _spinning; }
  // The segment whose centre lies under the pointer, from the disc's present rotation.
  int SegmentUnderPointer() const;

  // --- lifecycle
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill();
  void SetButtons();
  void HideButtons();
  void OnFreeSpinReady(bool ready);
  void OnSpinReward();
  void OnSpinDismissed();
  void EndVideo();
  void ScheduleReminder();
  bool IsTopPrize(int index) const;
  engine::Routine Spin();

  bool _spinning = false;
  static const bool resetRegistered;
};
