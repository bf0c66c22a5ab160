#pragma once
// GameplayUI: the in-level window (type Ingame).
// Stand-in: the level number, the next-stage button, the photo button, the bonus countdown and
// the calls the level makes. Once play has started (GameManager::playing) every stage but the
// last offers the next-stage button and the last one the photo button; on a bonus level the
// next-stage button brings the next customer (standing in for the advance once enough hair is
// cut) until the vacuum stage. The photo button ends the level at once (no photo, no
// interstitial, so `inter` stays raised). The order picture, restart button, tutorials, stage
// announcements, shaving and foam ends and the bonus bar are still to be built.
//
// Lifetime: the button listeners and the FinishedLvl subscription are made in Show and removed
// in Hide; OnRetryLevel does not own its subscribers (the level removes itself). The statics
// (gameplayUI, OnShouldWinLevel, inter) are reset between tests (static registry).
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/config/work_type.h"
#include "game/framework/ui_window.h"

class TweenAppendSequence;

class GameplayUI : public QUELM::UI::UIWindow {
 public:
  // --- shared
  static engine::Ref<GameplayUI> gameplayUI;  // this window, once started
  // The level should finish now (the player took the photo, or a bonus level ran out).
  static engine::Event<> OnShouldWinLevel;
  // No interstitial of the end-of-level step is pending; the level runner waits for it.
  static bool inter;

  // The restart button was pressed (the level seats a new customer and counts the retry).
  engine::Event<> OnRetryLevel;

  // --- scene content
  engine::Ref<engine::Text> levelText;  // "LEVEL {n}"
  engine::Ref<engine::Button> _nextButton;
  engine::Ref<engine::Button> _polaroidButton;
  engine::Ref<engine::Text> bonusTimeLeftText;
  engine::Ref<engine::GameObject> _bonusRoot;  // bonus-only interface
  engine::Ref<TweenAppendSequence> bonusLvlTimerAnimation;

  // --- window operations
  void Show(std::function<void()> onShowed, std::function<void()> onHided) override;
  void Hide() override;

  // --- level calls
  void SetupVisual(bool isBonusLevel);  // once per level, after Show
  void SetupVisual(WorkType type);      // each following stage (and Haircut from the menu)
  void Win();                           // the last stage has ended
  void SetupTime(const std::string& timeLeftUi);

  // --- button handlers
  void NextStage();
  void DoPolaroidPhoto();

  // --- lifecycle
  void Start() override { gameplayUI = this; }

 private:
  // Shows the next-stage or the photo button once play has started.
  engine::Routine ShowButtonWhenPlaying(bool afterNext);
  bool IsLastStage(bool afterNext) const;

  bool _isBonusLvl = false;
  WorkType _currentWorkType = WorkType::None;
  static const bool resetRegistered;
};
