#include "game/ui/gameplay_ui.h"

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/level/level.h"
#include "game/level/scene_level.h"

engine::Ref<GameplayUI> GameplayUI::gameplayUI;
engine::Event<> GameplayUI::OnShouldWinLevel;
bool GameplayUI::inter = true;
const bool GameplayUI::resetRegistered = engine::StaticRegistry::Register("GameplayUI", [] {
  gameplayUI.reset();
  OnShouldWinLevel.Clear();
  inter = true;
});

namespace {

const std::string kLevelTextFormat = "LEVEL ";

void SetVisible(const engine::Ref<engine::Button>& button, bool visible) {
  if (button) button->gameObject()->SetActive(visible);
}

Level* CurrentLevel() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->GetLevel() : nullptr;
}

}  // namespace

void GameplayUI::Show(std::function<void()> onShowed, std::function<void()> onHided) {
  const bool wasShown = data.state == QUELM::UI::WindowData::State::Enable;
  UIWindow::Show(std::move(onShowed), std::move(onHided));
  if (wasShown || data.state != QUELM::UI::WindowData::State::Enable) return;
  SceneLevel::FinishedLvl.Add(this, &GameplayUI::Hide);
  if (_nextButton) _nextButton->onClick.Add(this, &GameplayUI::NextStage);
  if (_polaroidButton) _polaroidButton->onClick.Add(this, &GameplayUI::DoPolaroidPhoto);
  SetVisible(_nextButton, false);
  SetVisible(_polaroidButton, false);
  StopAllCoroutines();
  _isBonusLvl = PlayerStatistics::IsBonusLevel();
  _currentWorkType = WorkType::None;
  StartCoroutine(ShowButtonWhenPlaying(false));
  if (levelText) levelText->text = kLevelTextFormat + std::to_string(PlayerStatistics::Level() + 1);
  if (bonusTimeLeftText) {
    const auto bonus = _isBonusLvl ? GameData::GetSettings().bonusLevelSettings() : nullptr;
    bonusTimeLeftText->text = std::to_string(bonus ? static_cast<int>(bonus->durationSeconds) : 0);
  }
}

void GameplayUI::Hide() {
  SceneLevel::FinishedLvl.Remove(this, &GameplayUI::Hide);
  if (_nextButton) _nextButton->onClick.Remove(this, &GameplayUI::NextStage);
  if (_polaroidButton) _polaroidButton->onClick.Remove(this, &GameplayUI::DoPolaroidPhoto);
  UIWindow::Hide();
}

void GameplayUI::SetupVisual(bool isBonusLevel) {
  _isBonusLvl = isBonusLevel;
  if (_bonusRoot) _bonusRoot->SetActive(isBonusLevel);
  if (levelText) levelText->gameObject()->SetActive(!isBonusLevel);
}

void GameplayUI::SetupVisual(WorkType type) {
  _currentWorkType = type;
  // The vacuum stage ends when every scrap is collected, not by a button.
  if (type == WorkType::Vacuum) SetVisible(_nextButton, false);
}

void GameplayUI::SetupTime(const std::string& timeLeftUi) {
  if (bonusTimeLeftText) bonusTimeLeftText->text = timeLeftUi;
}

bool GameplayUI::IsLastStage(bool afterNext) const {
  if (_isBonusLvl) return false;
  Level* level = CurrentLevel();
  const auto settings = level ? level->currentLevelSettings : nullptr;
  if (!settings || settings->WorkTypeSequence.size() <= 1) return true;
  // The first stage is never the last of several; after a next press the level has told this
  // window which stage is current.
  return afterNext && settings->WorkTypeSequence.back() == _currentWorkType;
}

engine::Routine GameplayUI::ShowButtonWhenPlaying(bool afterNext) {
  co_await engine::NextFrame{};  // the level sets up its stages right after the window is shown
  co_await engine::WaitUntil{[] { return GameManager::playing; }};
  SetVisible(IsLastStage(afterNext) ? _polaroidButton : _nextButton, true);
}

void GameplayUI::NextStage() {
  SetVisible(_nextButton, false);
  engine::Log::Info("nextStage");
  if (Level* level = CurrentLevel()) level->WorkSequenceLevelController_EndWork();
  if (!gameObject()->activeInHierarchy()) return;  // the level was finished meanwhile
  if (_isBonusLvl && _currentWorkType == WorkType::Vacuum) return;
  StartCoroutine(ShowButtonWhenPlaying(true));
}

void GameplayUI::Win() {
  if (!_isBonusLvl) {
    SetVisible(_nextButton, false);
    SetVisible(_polaroidButton, true);
    return;
  }
  if (!OnShouldWinLevel.Empty()) OnShouldWinLevel();
  StopAllCoroutines();
}

void GameplayUI::DoPolaroidPhoto() {
  SetVisible(_polaroidButton, false);
  if (!OnShouldWinLevel.Empty()) OnShouldWinLevel();
  StopAllCoroutines();
}
