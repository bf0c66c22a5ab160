#include "game/level/scene_level.h"

#include <chrono>

#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/level/i_level.h"
#include "game/level/scene_player.h"

namespace {
using QUELM::UI::WindowData;

QUELM::UI::UIController* Windows() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->UIController() : nullptr;
}
}  // namespace

void SceneLevel::Play(ILevel* level, std::function<void()> _onFinishCallback, ScenePlayer* scenePlayer) {
  if (auto* ui = Windows()) ui->ShowWindow(WindowData::Type::Ingame, nullptr, nullptr);
  if (scenePlayer) scenePlayer->Show([] {});
  onFinishCallback = std::move(_onFinishCallback);
  startLevel = engine::Clock::UtcNow();
  if (!level) {
    QUELM::Logger::LogMessager::Push("SceneLevel has no level to play", QUELM::Logger::LogMessager::MessageType::Error);
    return;
  }
  engine::Ref<SceneLevel> self(this);
  level->ShowLevel(
      [self](LevelResultData result) {
        if (self) self->OnLevelHided(std::move(result));
      },
      nullptr);
}

double SceneLevel::GetTimeOnLevel() const {
  return std::chrono::duration<double>(engine::Clock::UtcNow() - startLevel).count();
}

void SceneLevel::OnLevelHided(LevelResultData result) {
  SceneController::canLoadMeta = true;
  result.result = LevelResult::Win;
  levelResult = result;
  auto* ui = Windows();
  if (!ui) return;
  engine::Ref<SceneLevel> self(this);
  ui->ShowWindow(WindowData::Type::Result, nullptr, [self] {
    if (self) self->OnFinish(self->levelResult);
  });
}

void SceneLevel::OnFinish(LevelResultData result) {
  if (auto* ui = Windows()) ui->HideWindow(WindowData::Type::Ingame);
  if (result.result == LevelResult::Win || result.result == LevelResult::BonusLevelEnded) PlayerStatistics::UpLevel();
  // The callback starts the next level, which replaces onFinishCallback: run it from a copy.
  auto callback = onFinishCallback;
  if (callback) callback();
}
