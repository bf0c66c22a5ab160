/*
 * Plays one level from set-up to result, driven by events after the start. ShowLevel clears what
 * an earlier run left, reads the level number and kind, seats a customer, builds the stage
 * controllers and subscribes the handlers. The end of a stage swaps tools, and the end of the last
 * one goes to the window, whose win event leads through FinishLevel to Hided. Hided takes
 * everything down before it passes the result to the callback given to ShowLevel. The running
 * flag, true between those two, makes late button presses and win events do nothing.
 */
#include "game/level/level.h"

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/physics/collider2d.h"
#include "game/config/bonus_level_settings.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/mechanics/beard_holder.h"
#include "game/mechanics/character.h"
#include "game/mechanics/color_picker.h"
#include "game/mechanics/destroy_after_fall.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/hair_scrap_spawner.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/tool_panel_controller.h"
#include "game/mechanics/trimming_manager.h"
#include "game/services/ads_events.h"
#include "game/services/progress_analytics.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/tween_append_sequence.h"

engine::Event<int> Level::LvlStart;
engine::Event<> Level::BonusLvlStart;
engine::Event<> Level::LvlEnd;
engine::Event<std::shared_ptr<engine::Material>> Level::OnCharacterChanged;
// Static events keep their subscribers when a level object goes, so an event added to the class
// needs its own Clear in this callback.
const bool Level::resetRegistered = engine::StaticRegistry::Register("Level", [] {
  LvlStart.Clear();
  BonusLvlStart.Clear();
  LvlEnd.Clear();
  OnCharacterChanged.Clear();
});

namespace {

using QUELM::Logger::LogMessager;

// Warning: analytics reads these names and values.
const std::string kRegularLevelPrefix = "LevelRegular_";
const std::string kBonusLevelPrefix = "LevelBonus_";
const std::string kLevelDifficulty = "standart";
constexpr int kPrimaryButton = 0;

}  // namespace

// --- lifecycle

void Level::Awake() {
  (void)resetRegistered;
  engine::EdgeCollider2D* bounds = boundsCollider.get();
  engine::Camera* camera = engine::Camera::main();
  if (!bounds || !camera) return;
  const glm::vec3 corner(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                         camera->orthographicSize());
  const float x = camera->ScreenToWorldPoint(corner).x;
  // The points run down the left wall, along the floor and up the right wall. They are mirrored
  // around zero, which counts on a camera centred at x = 0: with x = 3 the walls stand at -2.8 and
  // 2.8, 10 units high, on a floor at y = 0.
  bounds->points({{kLeftWallInside - x, kWallHeight},
                  {kLeftWallInside - x, 0.0f},
                  {x - kRightWallInside, 0.0f},
                  {x - kRightWallInside, kWallHeight}});
}

void Level::OnDestroy() {
  Unsubscribe();
  if (levelControllers) levelControllers->Deinitialize();
}

// --- showing a level

void Level::ShowLevel(std::function<void(LevelResultData)> onHided, std::function<void()> onShowed) {
  // A level shown again before the previous one ended starts clean.
  Unsubscribe();
  // A wait left from the previous run would see running set again and start this run's countdown
  // at the next tap, even on a regular level.
  if (tapRoutine) StopCoroutine(tapRoutine);
  running = true;

  levelRetryCout = 0;
  IsBonusLevelHairStageFinish = false;
  // The barbershop scene opens on top while the level is set up underneath.
  if (SceneController* manager = SceneController::sceneManager.get()) manager->LoadMeta();
  Show(std::move(onHided), std::move(onShowed));
  // The shown-callback runs here, before this run's level kind, customer and stage controllers are
  // set, so it must not rely on them.
  Showed();
  charactersCompletedCount = 0;

  const int level = PlayerStatistics::Level();
  IsBonusLevel(PlayerStatistics::IsBonusLevel());
  LevelResultData::isBonusLvl = IsBonusLevel();
  std::vector<WorkType> sequence;
  if (IsBonusLevel()) {
    if (_bonusLvlHeapControll) _bonusLvlHeapControll->SetActive(true);
    const auto bonus = CurrentBonusLevelSettings();
    // Missing bonus settings leave the stake at 0 and the stage sequence empty.
    moneyOnStake = bonus ? bonus->Money.moneyForRound : 0;
    if (bonus) sequence = bonus->workTypeSequence;
    currentLevelSettings.reset();
    ProgressAnalytics::SendBonusLvlStartEvent(level);
  } else {
    currentLevelSettings = GameData::GetSettings().levels().GetLevelSettings(level);
    ProgressAnalytics::SendLvlStartEvent(level);
    moneyOnStake = currentLevelSettings->Money.moneyForRound;
    sequence = currentLevelSettings->WorkTypeSequence;
  }
  ReportStart();

  // The customer is seated before the stages are built, because SetUpStages hands it to the face
  // controller.
  DestroyCharacter();
  SpawnCharacter();
  SetUpStages(sequence);

  if (IsBonusLevel()) {
    // The countdown is armed when the player leaves the barbershop; a barbershop that did not
    // open (no scene controller, or one that may not open it now) must not hold the level forever.
    if (SceneController::metaOpen)
      SceneController::MetaUnloaded.Add(this, &Level::StartTimerAfterTap);
    else
      StartTimerAfterTap();
    // Has to follow SetUpStages, which replaces the whole set of controllers: a handler added
    // earlier would sit on the discarded one.
    levelControllers->bonusLevelController->OnTimeEnded.Add(this, &Level::BonusLevelController_OnTimeEnded);
    BonusLvlStart();
  } else {
    LvlStart(level);
  }

  GameManager* manager = GameManager::Instance();
  QUELM::UI::UIController* ui = manager ? manager->UIController() : nullptr;
  gameplayUI = ui ? dynamic_cast<GameplayUI*>(ui->GetWindow(QUELM::UI::WindowData::Type::Ingame)) : nullptr;
  if (GameplayUI* window = gameplayUI.get()) {
    window->OnRetryLevel.Add(this, &Level::GameplayUI_OnRetryLevel);
    window->SetupVisual(IsBonusLevel());
  }
}

void Level::Showed() {
  Unit::Showed();
  // The event is static and outlasts a single run; the Unsubscribe at the top of ShowLevel keeps a
  // second showing from adding this handler twice.
  GameplayUI::OnShouldWinLevel.Add(this, &Level::GameplayUI_OnShouldWinLevel);
}

void Level::ReportStart() {
  const int level = PlayerStatistics::Level();
  const int entries = GameData::GetSettings().levels().Count();
  // With 10 entries, level 23 gives loop 3 and, on a regular level, the name LevelRegular_3. With
  // no entries the level number itself is used, which avoids a modulo by zero.
  const int loop = entries > 0 ? level % entries : level;
  const std::string name = (IsBonusLevel() ? kBonusLevelPrefix : kRegularLevelPrefix) + std::to_string(loop);
  AdsEvents::ReportEvents::Instance().SendLevelStart(loop, name, level, loop, false, kLevelDifficulty);
}

std::shared_ptr<const LevelSettings> Level::GetSettings() {
  currentLevelSettings = GameData::GetSettings().levels().GetLevelSettings(PlayerStatistics::Level());
  return currentLevelSettings;
}

std::shared_ptr<BonusLevelSettings> Level::CurrentBonusLevelSettings() {
  return GameData::GetSettings().bonusLevelSettings();
}

// --- stages

void Level::SetUpStages(const std::vector<WorkType>& sequence) {
  if (levelControllers) levelControllers->Deinitialize();
  levelControllers = std::make_unique<LevelControllers>(sequence);
  // Searched for only while the reference is empty, so a panel set in the scene or found earlier
  // is kept.
  if (!_toolPanelController) _toolPanelController = engine::FindObjectOfType<ToolPanelController>();
  if (ToolPanelController* panel = _toolPanelController.get()) panel->SetUp(sequence);

  WorkSequenceLevelController& work = *levelControllers->workSequenceLevelController;
  work.SetupWorkSequence(sequence);
  work.OnAllWorksEnded.Add(this, &Level::WorkSequenceLevelController_OnAllWorksEnded);
  work.OnWorkEnded.Add(this, &Level::WorkSequenceLevelController_OnWorkEnded);
  // Must come before Initialize, which plays the idle face at once and would find no customer to
  // play it on.
  levelControllers->characterAnimationLevelController->SetupCharacter(character.get());
  levelControllers->Initialize();

  // The stage handler runs only when a stage ends, so the first stage's tool and panel entry are
  // switched on by hand here. A stage without a tool controller is skipped.
  const WorkType first = work.GetCurrentWorkType();
  if (ToolLevelController* tool = levelControllers->GetToolLevelController(first)) tool->StartWork();
  if (ToolPanelController* panel = _toolPanelController.get()) panel->SetInUse(first);
}

// Does nothing once the level has ended, nor on a bonus level after the vacuum stage has begun.
void Level::WorkSequenceLevelController_EndWork() {
  if (!running || !levelControllers) return;
  if (!IsBonusLevel()) {
    levelControllers->workSequenceLevelController->MarkWorkEnded();
  } else if (!IsBonusLevelHairStageFinish) {
    ChangeCharacter();  // the next customer of the timed run
  }
}

void Level::MarkWorkEnded() {
  if (running && levelControllers) levelControllers->workSequenceLevelController->MarkWorkEnded();
}

// Runs after the sequence has moved on: prevType is the stage that ended, and GetCurrentWorkType
// gives the one to begin. The old tool is ended before the new one starts, so the two are not at
// work together.
void Level::WorkSequenceLevelController_OnWorkEnded(WorkType prevType) {
  ToolPanelController* panel = _toolPanelController.get();
  if (ToolLevelController* tool = levelControllers->GetToolLevelController(prevType)) tool->EndWork();
  if (panel) panel->SetOutOfUse(prevType);
  const WorkType current = levelControllers->workSequenceLevelController->GetCurrentWorkType();
  if (ToolLevelController* tool = levelControllers->GetToolLevelController(current)) tool->StartWork();
  if (panel) panel->SetInUse(current);
  SetUpStage(current);
}

void Level::SetUpStage(WorkType stage) {
  GameplayUI* window = gameplayUI.get();
  switch (stage) {
    case WorkType::HairColor:
      if (ColorPicker* picker = engine::FindObjectOfType<ColorPicker>()) {
        // Clicks the first swatch in the player's place, so painting does not begin without a
        // colour having been picked. An empty list or an empty first entry is skipped.
        const auto& swatches = picker->GetButtons();
        if (!swatches.empty() && swatches.front()) swatches.front()->Click();
      }
      if (window) window->SetupVisual(stage);
      if (TrimmingManager* trimming = TrimmingManager::Instance()) trimming->SafeTrimm();
      if (Character* customer = character.get()) customer->SetUpPainting();
      break;
    case WorkType::Vacuum:
      // From here the next-stage button is ignored on a bonus level; otherwise a press would seat
      // a new customer in the middle of vacuuming.
      IsBonusLevelHairStageFinish = true;
      DestroyCharacter();
      if (window) window->SetupVisual(stage);
      break;
    case WorkType::Haircut:
    case WorkType::Shaving:
    case WorkType::Foam:
    case WorkType::HairExtension:
      if (window) window->SetupVisual(stage);
      break;
    case WorkType::None:
      break;
  }
}

// Nothing is finished here: the level goes on running until the window's event reaches
// FinishLevel. The window's own static reference is preferred, and the one found by ShowLevel is
// the fallback.
void Level::WorkSequenceLevelController_OnAllWorksEnded() {
  // The window raises OnShouldWinLevel: at once on a bonus level, after the photo on a regular one.
  GameplayUI* window = GameplayUI::gameplayUI ? GameplayUI::gameplayUI.get() : gameplayUI.get();
  if (window) window->Win();
}

// --- bonus countdown

void Level::StartTimerAfterTap() {
  // Works once per showing: the handler removes itself, so a later closing of the barbershop does
  // not arm the countdown again.
  SceneController::MetaUnloaded.Remove(this, &Level::StartTimerAfterTap);
  if (tapRoutine) StopCoroutine(tapRoutine);
  tapRoutine = StartCoroutine(StartTimerOnTap());
}

engine::Routine Level::StartTimerOnTap() {
  co_await engine::WaitUntil{[] { return engine::Input::GetMouseButtonDown(kPrimaryButton); }};
  // Cleared before the routine ends, so that Hided or a new ShowLevel does not try to stop a
  // routine that is already over.
  tapRoutine = {};
  if (!running || !levelControllers) co_return;
  levelControllers->bonusLevelController->StartTimer();
  if (GameplayUI* window = gameplayUI.get())
    if (TweenAppendSequence* animation = window->bonusLvlTimerAnimation.get()) animation->PlayAnim();
}

void Level::BonusLevelController_OnTimeEnded() {
  // Removed first, so the end of the countdown is handled once per level.
  levelControllers->bonusLevelController->OnTimeEnded.Remove(this, &Level::BonusLevelController_OnTimeEnded);
  // The haircut part ends: the vacuum stage begins, and it has nothing to do without scraps.
  MarkWorkEnded();
  // With the sequence Haircut, Vacuum, the call above moves on to Vacuum, whose set-up removes the
  // customer. If no DestroyAfterFall object exists, this second call ends Vacuum as well, and the
  // level goes straight to the window's Win.
  if (!engine::FindObjectOfType<DestroyAfterFall>()) MarkWorkEnded();
}

// --- customers

void Level::SpawnCharacter() {
  const engine::TemplateRef& characterTemplate = GameData::GetTemplates().character;
  engine::GameObject* spawned = engine::Templates::Instantiate(characterTemplate.name, transform());
  Character* customer = spawned ? spawned->GetComponent<Character>() : nullptr;
  // A failed spawn does not stop the level: the error is logged, an object without a Character is
  // destroyed, and the customer reference stays empty, which later steps check for.
  if (!customer) {
    LogMessager::Push("Level: the customer template \"" + characterTemplate.name + "\" has no Character",
                      LogMessager::MessageType::Error);
    if (spawned) engine::Destroy(spawned);
    return;
  }
  character = customer;

  // Keeps its default values when neither bonus nor regular settings are found.
  HeadData head;
  if (IsBonusLevel()) {
    if (const auto bonus = CurrentBonusLevelSettings()) head = bonus->GetRandomCharacter();
    // The first customer is seated while the barbershop opens: the scraps keep their colour then.
    if (!SceneController::metaOpen) HairScrapSpawner::SetColor(head.VFXColor);
  } else if (currentLevelSettings) {
    head = currentLevelSettings->HeadData;
  }
  // A customer without a beard sets the holder up too: the beard, targets and foam of an earlier
  // customer go.
  if (BeardHolder* holder = engine::FindObjectOfType<BeardHolder>())
    holder->SetUp(!IsBonusLevel() && currentLevelSettings ? currentLevelSettings->Bread() : nullptr);
  customer->SetupInitialData(head);
  customer->Initialize();
  // Counts customers seated, not customers finished: ShowLevel sets it to 0, the first customer
  // makes it 1, and two retries bring it to 3. A failed spawn returns earlier and is not counted.
  ++charactersCompletedCount;
  StartCoroutine(ResetForCustomer(IsBonusLevel()));
  // Raised last, so listeners receive the hair material of a customer that already has its head
  // data and has been initialised.
  if (!OnCharacterChanged.Empty()) OnCharacterChanged(customer->HairMaterial());
}

// A customer can be seated before a ToolController exists in the scene, so the resets wait for
// one. The level kind is passed by value and stays that of the moment of seating, even if the
// level changes during the wait.
engine::Routine Level::ResetForCustomer(bool bonus) {
  co_await engine::WaitUntil{[] { return engine::FindObjectOfType<ToolController>() != nullptr; }};
  if (ToolController* tool = engine::FindObjectOfType<ToolController>()) tool->resetTrail();
  if (bonus)
    if (Evaluate* evaluate = engine::FindObjectOfType<Evaluate>()) evaluate->resetScore();
}

void Level::DestroyCharacter() {
  if (Character* leaving = character.get()) {
    leaving->Deinitialize();
    engine::Destroy(leaving->gameObject());
  }
  // Destroy takes effect only later, so the reference is emptied by hand; otherwise the following
  // steps could still reach the leaving customer.
  character.reset();
}

void Level::ChangeCharacter() {
  // The leaving customer lasts until the end of the frame: hidden at once, so the new one's
  // ordered picture and hair shape are drawn alone.
  if (Character* leaving = character.get()) leaving->gameObject()->SetActive(false);
  DestroyCharacter();
  SpawnCharacter();
  // The face controller holds its own reference and would otherwise stay with the customer that is
  // leaving.
  if (levelControllers) levelControllers->characterAnimationLevelController->SetupCharacter(character.get());
}

void Level::GameplayUI_OnRetryLevel() {
  ChangeCharacter();
  // Only the window's retry counts. RestartHead and the bonus level's next customer also go
  // through ChangeCharacter, but leave this number alone.
  ++levelRetryCout;
}

// --- the end

void Level::FinishLevel() {
  // Hided clears running, so a second win event finds it false and the result is delivered once.
  if (!running) return;
  // The stake goes out twice: in this static member, readable without a result object, and in the
  // result itself.
  LevelResultData::MoneyAtStake = moneyOnStake;
  LevelResultData result;
  result.result = IsBonusLevel() ? LevelResult::BonusLevelEnded : LevelResult::Win;
  result.charactersCompletedCount = charactersCompletedCount;
  result.moneyAtStake = moneyOnStake;
  Hided(std::move(result));
}

// Called before a start, at the end and on destruction, whatever was subscribed. The countdown
// handlers are added only on bonus levels but removed here in each case, so Remove has to accept a
// handler that was not added.
void Level::Unsubscribe() {
  GameplayUI::OnShouldWinLevel.Remove(this, &Level::GameplayUI_OnShouldWinLevel);
  SceneController::MetaUnloaded.Remove(this, &Level::StartTimerAfterTap);
  if (levelControllers) {
    levelControllers->bonusLevelController->OnTimeEnded.Remove(this, &Level::BonusLevelController_OnTimeEnded);
    levelControllers->workSequenceLevelController->OnAllWorksEnded.Remove(
        this, &Level::WorkSequenceLevelController_OnAllWorksEnded);
    levelControllers->workSequenceLevelController->OnWorkEnded.Remove(this,
                                                                      &Level::WorkSequenceLevelController_OnWorkEnded);
  }
  if (GameplayUI* window = gameplayUI.get()) window->OnRetryLevel.Remove(this, &Level::GameplayUI_OnRetryLevel);
}

void Level::Hided(LevelResultData result) {
  // Cleared before the teardown, so a call that comes back into the level during it, such as
  // MarkWorkEnded, returns at once.
  running = false;
  if (tapRoutine) StopCoroutine(tapRoutine);
  tapRoutine = {};
  if (IsBonusLevel() && _bonusLvlHeapControll) _bonusLvlHeapControll->SetActive(false);
  // Comes before the tools are ended, so events raised while they shut down do not start another
  // stage or finish the level again.
  Unsubscribe();
  if (levelControllers) {
    // The stage handler is no longer subscribed, so the tool and panel entry of the stage still
    // current are switched off directly.
    const WorkType current = levelControllers->workSequenceLevelController->GetCurrentWorkType();
    if (ToolLevelController* tool = levelControllers->GetToolLevelController(current)) tool->EndWork();
    if (ToolPanelController* panel = _toolPanelController.get()) panel->SetOutOfUse(current);
  }
  DestroyCharacter();
  CurrentState(State::Playing);
  // The controllers stay allocated until the next SetUpStages, which deinitialises them again
  // before replacing them, so Deinitialize must bear being repeated.
  if (levelControllers) levelControllers->Deinitialize();
  LvlEnd();
  // Read before the result is handed over: the hidden-callback may move the player to another
  // level, and the retry report must name the one just played.
  const int level = PlayerStatistics::Level();
  Unit::Hided(std::move(result));
  if (IsBonusLevel())
    ProgressAnalytics::SendBonusLvlRetryEvent(level, levelRetryCout);
  else
    ProgressAnalytics::SendLvlRetryEvent(level, levelRetryCout);
  GameManager::playing = false;
}
