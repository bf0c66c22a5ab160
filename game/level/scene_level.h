#pragma once
// SceneLevel: the level runner on the game manager's object. Play, as a routine:
//   1. waits until the ad service has reported its initialisation (in practice only the first
//      level of a run waits; after kSdkWaitLimitSeconds the level starts anyway and the fault is
//      logged, and later levels no longer wait);
//   2. hides the loading screen, shows the in-level window and the main menu over it;
//   3. starts the level and sets up the colour picker and the evaluation for it.
// When the level ends it evaluates the customer, adds the stars, raises FinishedLvl and, once no
// interstitial of the end-of-level step is pending, opens the result window; when the player
// closes that, the level number goes up and the finish callback runs (the game manager then plays
// the next level).
//
// Lifetime: the finish callback is owned here and replaced by every Play; the callbacks given to
// the level, the ad service and the windows hold this runner by weak reference, and a level that
// is freed while the runner waits is not started. FinishedLvl does not own its subscribers (see
// engine/core/event.h) and is cleared between tests (static registry).
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "game/level/level_result.h"

namespace engine {
class GameObject;
}
class ColorPicker;
class Evaluate;
class ILevel;
class ScenePlayer;

class SceneLevel : public engine::Behaviour {
 public:
  // Seconds between the end of the advertisement step and the result window.
  static constexpr float delayBeforeLevelResult = 0.0f;
  // How long the first level waits for the ad service (unscaled seconds).
  static constexpr float kSdkWaitLimitSeconds = 5.0f;

  // A level's result is about to be shown.
  static engine::Event<> FinishedLvl;

  // --- scene content
  engine::Ref<Evaluate> _eval;
  engine::Ref<ColorPicker> _colorPicker;       // optional
  engine::Ref<engine::GameObject> _preloader;  // the loading screen shown while the app starts
  ColorPicker* GetColorPicker() const;

  // --- level loop
  // Plays one level; _onFinishCallback runs once its result window has been closed.
  void Play(ILevel* level, std::function<void()> _onFinishCallback, ScenePlayer* scenePlayer);
  // Seconds since the current level started; 0 before the first one.
  double GetTimeOnLevel() const;

  // --- state
  bool IsSdkInitialized = false;
  std::function<void()> onFinishCallback;
  LevelResultData levelResult;
  engine::Clock::TimePoint startLevel{};

  // --- lifecycle
  void Awake() override;  // asks the ad service to report its initialisation
  void OnApplicationQuit() override { ReportQuit(); }
  void OnDestroy() override { ReportQuit(); }

 private:
  void OnAdSdkInitialized() { IsSdkInitialized = true; }
  engine::Routine PlayRoutine(ILevel* level, engine::Ref<engine::Object> levelObject,
                              engine::Ref<ScenePlayer> scenePlayer, std::function<void()> finish);
  void OnLevelHided(LevelResultData result);
  engine::Routine ResultRoutine();
  void OnFinish(LevelResultData result);
  void ReportQuit() const;

  bool sdkWaitOver = false;  // initialised, or waited for once already
  static const bool resetRegistered;
};
