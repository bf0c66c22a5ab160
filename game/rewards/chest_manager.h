#pragma once
// ChestManager: the chest room. Each visit (from enabling to disabling) resets the chests and
// picks the visit's top prize: the next entry of ChestPrizesSettings::TopPrizes, or _defaultPrize
// when the player owns that item already. Touching a closed chest gives it a prize, then opens it
// for one key; without a key it asks the result window for the rewarded offer of more keys and
// waits until keys arrive to open the chest first touched.
//
// The top prize: after n earlier assignments in a visit (n >= 4) two whole numbers are drawn from
// 1 to 8 - n; equal numbers give the top prize (chance 1/4, 1/3, 1/2, then certain at n = 7), and
// the top-prize progression moves on when it is given, not when its chest opens. A touch is one
// step: the progression and the key spent are committed together.
//
// Touches: on the frame the finger goes down, a ray from _renderCamera through it meets the
// chests' touch boxes on layer 18. When _touchArea is set, only a press whose topmost interface
// element is _touchArea counts, so a press on a button (or on an ad shown over the room) never
// also touches the chest under it.
//
// Lifetime: resetChests is static and cleared between tests; the chests subscribe to it. The wait
// for keys is this component's routine: disabling the room stops and forgets it. References to
// the scene are weak; the settings and prizes are shared assets.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Graphic;
class Image;
}  // namespace engine
class Chest;
class ChestPrizesSettings;
class IPrize;
class ResultUI;

class ChestManager : public engine::Behaviour {
 public:
  static constexpr float kRayLength = 1000.0f;
  static constexpr int kRegularOnlyBelow = 4;  // the first four assignments are never the top prize
  static constexpr int kTopPrizeBy = 8;        // the top prize comes by the eighth assignment

  // --- events
  static engine::Event<> resetChests;  // raised each time the room is enabled

  // --- scene content
  engine::Ref<engine::Camera> _renderCamera;  // touches are cast through it
  std::shared_ptr<IPrize> _defaultPrize;      // in place of a top prize the player owns already
  engine::Ref<engine::Image> _topPrize;       // shows the visit's top prize
  engine::Ref<ResultUI> _resultUI;            // the rewarded offer of more keys
  engine::Ref<engine::Graphic> _touchArea;    // optional: where a press may land to touch a chest

  // --- state of the visit
  int _openedChestCount = 0;  // prizes assigned in this visit
  bool _topPrizeOpened = false;
  std::shared_ptr<IPrize> _topPrizeForRound;
  std::shared_ptr<ChestPrizesSettings> _chestPrizeSettings;
  engine::RoutineHandle _routine;  // the pending wait for keys, if any

  // A touch of a chest, as the finger gives it (public for the screen's tests).
  void Touch(Chest& chest);

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void AssignPrize(Chest& chest);
  bool PressCounts() const;
  engine::Routine OpenWhenKeysArrive(engine::Ref<Chest> chest);
  static const bool resetRegistered;
};
