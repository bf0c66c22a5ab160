#pragma once
// Level: the gameplay scene's one level object, played again for every level number.
//
// ShowLevel sets up the level: the barbershop scene opens on top (from the second level on), the
// stake and the reports follow the level's kind, the customer is seated, the stage controllers
// are built from the stage sequence and the first stage's tool is switched on. Then the level
// reacts to the in-level window (next stage, retry, win), to its stage sequence (switching tools
// and the window's stage visuals) and, on a bonus level, to the end of the countdown. Hided tears
// it down and hands the result to the level runner.
//
// A bonus level: the countdown starts at the first tap after the barbershop scene closed; the
// next-stage button seats a new random customer until it ends; then the vacuum stage removes the
// customer, and it is skipped when no scrap has fallen.
//
// Lifetime: every subscription the level makes (the static window, stage and scene events) is
// made when it is shown and removed when it ends; the events skip it anyway once this object is
// freed. The stage controllers are owned here for one level and deinitialised before they go
// (also when the level is destroyed mid-level). The customer and the in-level window are weak
// references. The static events are cleared between tests (static registry).
#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/config/level_settings.h"
#include "game/framework/unit.h"
#include "game/level/i_level.h"
#include "game/level/level_controllers.h"
#include "game/level/level_result.h"

namespace engine {
class EdgeCollider2D;
class GameObject;
class Material;
}  // namespace engine
class BonusLevelSettings;
class Character;
class GameplayUI;
class ToolPanelController;

class Level : public Unit<LevelResultData>, public ILevel {
 public:
  enum class State { Playing = 0, Win = 1 };

  // --- bounds collider: two walls at the screen's sides and a floor between them
  static constexpr float kWallHeight = 10.0f;
  // Both walls stand inside the screen: scraps resting against a wall beyond the edge could be
  // neither seen nor vacuumed, and the vacuum stage would wait for them for ever.
  static constexpr float kLeftWallInside = 0.2f;   // inside the screen's left edge
  static constexpr float kRightWallInside = 0.2f;  // inside the screen's right edge

  // --- events
  static engine::Event<int> LvlStart;  // a regular level has started (its level number)
  static engine::Event<> BonusLvlStart;
  static engine::Event<> LvlEnd;
  // A new customer has been seated; its hair material.
  static engine::Event<std::shared_ptr<engine::Material>> OnCharacterChanged;

  // --- scene content
  engine::Ref<engine::GameObject> _bonusLvlHeapControll;  // scenery shown only on bonus levels
  engine::Ref<engine::EdgeCollider2D> boundsCollider;     // keeps fallen hair on the screen
  engine::Ref<ToolPanelController> _toolPanelController;  // optional; looked for at level start

  // --- ILevel and Unit
  void ShowLevel(std::function<void(LevelResultData)> onHided, std::function<void()> onShowed) override;
  void Hided(LevelResultData result) override;
  void Showed() override;

  // --- calls from the windows and the stages
  // The configuration of the current level number (null on a bonus level); kept as currentLevelSettings.
  std::shared_ptr<const LevelSettings> GetSettings();
  // The in-level window's next-stage button.
  void WorkSequenceLevelController_EndWork();
  // The current stage ended by itself (the vacuum counter, the bonus countdown).
  void MarkWorkEnded();
  // A new customer in place of the current one (after the player chose an item for customers).
  void RestartHead() { ChangeCharacter(); }

  // --- properties
  bool IsBonusLevel() const { return isBonusLevel; }
  void IsBonusLevel(bool value) { isBonusLevel = value; }
  State CurrentState() const { return currentState; }
  void CurrentState(State value) { currentState = value; }
  static std::shared_ptr<BonusLevelSettings> CurrentBonusLevelSettings();

  // --- state
  engine::Ref<GameplayUI> gameplayUI;
  std::unique_ptr<LevelControllers> levelControllers;
  std::shared_ptr<const LevelSettings> currentLevelSettings;
  int moneyOnStake = 0;
  int levelRetryCout = 0;
  bool IsBonusLevelHairStageFinish = false;
  engine::Ref<Character> character;
  int charactersCompletedCount = 0;

  // --- lifecycle
  void Awake() override;  // places the bounds collider's points from the main camera
  void OnDestroy() override;

 private:
  // --- handlers
  void GameplayUI_OnShouldWinLevel() { FinishLevel(); }
  void GameplayUI_OnRetryLevel();
  void WorkSequenceLevelController_OnWorkEnded(WorkType prevType);
  void WorkSequenceLevelController_OnAllWorksEnded();
  void BonusLevelController_OnTimeEnded();
  void StartTimerAfterTap();

  // --- steps
  void ReportStart();
  void SetUpStages(const std::vector<WorkType>& sequence);
  void SetUpStage(WorkType stage);
  void SpawnCharacter();
  void DestroyCharacter();
  void ChangeCharacter();
  void FinishLevel();
  void Unsubscribe();
  engine::Routine ResetForCustomer(bool bonus);
  engine::Routine StartTimerOnTap();

  bool isBonusLevel = false;
  State currentState = State::Playing;
  bool running = false;              // between ShowLevel and Hided
  engine::RoutineHandle tapRoutine;  // waiting for the tap that starts the countdown
  static const bool resetRegistered;
};
