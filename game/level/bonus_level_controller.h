#pragma once
// BonusLevelController: the countdown of a bonus level. The level starts it (StartTimer) after the
// first tap once the barbershop scene has closed; from then until Deinitialize the in-level window
// shows the whole seconds left every frame, and when the time is up OnTimeEnded is raised once.
// It exists on every level and stays idle on regular ones.
//
// Lifetime: owns its timer; the display subscription to GameManager::OnUpdate is removed by
// Deinitialize and on destruction. Deinitialize while the countdown runs stops it without
// raising OnTimeEnded.
#include <memory>

#include "engine/core/event.h"
#include "game/level/level_controller.h"
#include "game/level/level_timer.h"

class BonusLevelController : public LevelController {
 public:
  ~BonusLevelController() override { StopRefreshing(); }

  engine::Event<> OnTimeEnded;  // the countdown has ended

  // Starts (or restarts) the countdown with the current bonus settings' duration.
  void StartTimer();
  void InokeEndEvent();
  // Shows the seconds left in the in-level window.
  void RefreshUi(float deltaTime);

  // --- LevelController
  void Initialize() override {}
  void Deinitialize() override;

  std::unique_ptr<LevelTimer> levelTimer;  // made by the first StartTimer

 private:
  void StopRefreshing();
  bool refreshing = false;
};
