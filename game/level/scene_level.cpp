/*
 * Runs a level from start to result as two coroutines joined by callbacks. PlayRoutine waits for
 * the ad service if needed, opens the windows and hands OnLevelHided to the level. OnLevelHided
 * scores the customer, stores the result and starts ResultRoutine, whose window leads to OnFinish
 * and so to the finish callback. onFinishCallback, levelResult and startLevel carry the state
 * between these steps and hold one level at a time, so an overlapping Play would overwrite them.
 */
#include "game/level/scene_level.h"

#include <chrono>

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/level/i_level.h"
#include "game/level/scene_player.h"
#include "game/mechanics/color_picker.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/trimming_manager.h"
#include "game/services/progress_analytics.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/result_ui.h"

engine::Event<> SceneLevel::FinishedLvl;
const bool SceneLevel::resetRegistered = engine::StaticRegistry::Register("SceneLevel", [] { FinishedLvl.Clear(); });

namespace {

using QUELM::Logger::LogMessager;
using QUELM::UI::WindowData;

// Null when there is no game manager, so callers check the result before use.
QUELM::UI::UIController* Windows() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->UIController() : nullptr;
}

}  // namespace

ColorPicker* SceneLevel::GetColorPicker() const { return _colorPicker.get(); }

void SceneLevel::Awake() {
  (void)resetRegistered;
  // Cleared before the request: a report that arrives during Initialize would otherwise be
  // overwritten.
  IsSdkInitialized = false;
  // Until the advertising module starts the ad service itself, asking for the report starts it.
  engine::Ref<SceneLevel> self(this);
  engine::Services::Ads().Initialize([self] {
    if (self) self->OnAdSdkInitialized();
  });
}

void SceneLevel::Play(ILevel* level, std::function<void()> _onFinishCallback, ScenePlayer* scenePlayer) {
  if (!level) {
    LogMessager::Push("SceneLevel has no level to play", LogMessager::MessageType::Error);
    return;
  }
  // The weak reference is taken here, before any waiting, so the routine can tell later whether
  // the level still exists. The cast gives null for a level that is not an engine object.
  StartCoroutine(PlayRoutine(level, engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(level)), scenePlayer,
                             std::move(_onFinishCallback)));
}

engine::Routine SceneLevel::PlayRoutine(ILevel* level, engine::Ref<engine::Object> levelObject,
                                        engine::Ref<ScenePlayer> scenePlayer, std::function<void()> finish) {
  // Remembers whether there was an object to track at all. Without it, a level that is not an
  // engine object would look the same after the wait as one that has been destroyed.
  const bool levelIsObject = static_cast<bool>(levelObject);
  if (!sdkWaitOver) {
    // Unscaled time keeps the limit running when game time is slowed or paused: a wait begun at 2
    // s gives up at 7 s.
    const double deadline = engine::Time::unscaledTime() + kSdkWaitLimitSeconds;
    co_await engine::WaitUntil{
        [this, deadline] { return IsSdkInitialized || engine::Time::unscaledTime() >= deadline; }};
    if (!IsSdkInitialized)
      LogMessager::Push("SceneLevel: the ad service did not report its initialisation within " +
                            std::to_string(static_cast<int>(kSdkWaitLimitSeconds)) + " s; the level starts without it",
                        LogMessager::MessageType::Error);
    sdkWaitOver = true;
  }
  if (levelIsObject && !levelObject) co_return;  // the level went while the runner waited

  if (engine::GameObject* preloader = _preloader.get()) preloader->SetActive(false);
  if (auto* ui = Windows()) ui->ShowWindow(WindowData::Type::Ingame, nullptr, nullptr);
  if (ScenePlayer* player = scenePlayer.get()) player->Show([] {});
  // Stored only after the wait, and before ShowLevel, so the callback is in place however soon the
  // level reports its end.
  onFinishCallback = std::move(finish);
  startLevel = engine::Clock::UtcNow();
  engine::Ref<SceneLevel> self(this);
  level->ShowLevel(
      [self](LevelResultData result) {
        if (self) self->OnLevelHided(std::move(result));
      },
      nullptr);

  // Settings are looked up by the player's level number, not taken from `level`. If there are
  // none, the picker gets an empty colour list and the evaluation default data, so nothing is
  // carried over from the level before.
  const auto settings = GameData::GetSettings().levels().GetLevelSettings(PlayerStatistics::Level());
  if (ColorPicker* picker = _colorPicker.get())
    picker->SetUpColorPicker(settings ? settings->Colors : std::vector<engine::Color>{});
  if (Evaluate* evaluate = _eval.get()) evaluate->Setup(settings ? settings->EvalData : EvaluateData{});
}

// startLevel is set just before ShowLevel and not cleared at the end, so the time keeps counting
// through the result window until the next level starts.
double SceneLevel::GetTimeOnLevel() const {
  if (startLevel == engine::Clock::TimePoint{}) return 0.0;  // no level has started yet
  return std::chrono::duration<double>(engine::Clock::UtcNow() - startLevel).count();
}

void SceneLevel::OnLevelHided(LevelResultData result) {
  SceneController::canLoadMeta = true;
  Evaluate* evaluate = _eval ? _eval.get() : engine::FindObjectOfType<Evaluate>();
  // The head as the player left it: the reset below makes the colour stage's hair whole again.
  if (evaluate) evaluate->DrawResult();
  if (TrimmingManager* trimming = TrimmingManager::Instance()) trimming->ResetTrimmed();
  const float score = evaluate ? evaluate->EvaluateResult().shapeAccuracy : Evaluate::score;
  // Whatever outcome the level passed in is replaced by Win, so OnFinish goes on to raise the
  // level number.
  result.result = LevelResult::Win;
  // The stars come from the static Evaluate::score, not from the local `score`, which goes to
  // analytics.
  PlayerStatistics::AddStars(LevelResultData::earnedStars());
  FinishedLvl();
  // Must be stored before the routine starts, since ResultRoutine and the window's callback read
  // levelResult instead of taking a parameter.
  levelResult = result;
  StartCoroutine(ResultRoutine());
  // The number goes up only in OnFinish, so the analytics event carries the level just played.
  const int level = PlayerStatistics::Level();
  if (LevelResultData::isBonusLvl)
    ProgressAnalytics::SendBonusLvlEndEvent(level, score);
  else
    ProgressAnalytics::SendLvlEndEvent(level, score);
}

engine::Routine SceneLevel::ResultRoutine() {
  // Polled without a time limit: the result window stays closed for as long as GameplayUI::inter
  // is false.
  co_await engine::WaitUntil{[] { return GameplayUI::inter; }};
  co_await engine::WaitForSeconds{delayBeforeLevelResult};
  auto* ui = Windows();
  if (!ui) co_return;
  engine::Ref<SceneLevel> self(this);
  ui->ShowWindow(WindowData::Type::Result, nullptr, [self] {
    if (self) self->OnFinish(self->levelResult);
  });
  // The window is fetched after ShowWindow, and its animation and stake are set only if it really
  // is a ResultUI.
  if (auto* result = dynamic_cast<ResultUI*>(ui->GetWindow(WindowData::Type::Result))) {
    result->startResultAnim();
    result->SetMoneyAtStake(levelResult.moneyAtStake);
  }
}

void SceneLevel::OnFinish(LevelResultData result) {
  if (auto* ui = Windows()) ui->HideWindow(WindowData::Type::Ingame);
  if (result.result == LevelResult::Win || result.result == LevelResult::BonusLevelEnded) PlayerStatistics::UpLevel();
  // The callback starts the next level, which replaces onFinishCallback: run it from a copy.
  auto callback = onFinishCallback;
  if (callback) callback();
}

void SceneLevel::ReportQuit() const {
  if (LevelResultData::isBonusLvl)
    ProgressAnalytics::SendBonusLvlQuitEvent(PlayerStatistics::Level(), GetTimeOnLevel());
  else
    ProgressAnalytics::SendLvlQuitEvent(PlayerStatistics::Level(), GetTimeOnLevel());
}
