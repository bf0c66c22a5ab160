/*
 * Drives the start of a level from the menu to play. Show starts TapRoutine and subscribes Hide to
 * MenuHided; the routine raises that event after a tap or on a later level, Hide prepares the
 * in-level window and starts the ads timer, and the routine then sets GameManager::playing.
 */
#include "game/ui/menu_ui.h"

#include "engine/base/static_registry.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/services/ads_events.h"
#include "game/ui/gameplay_ui.h"

engine::Event<> MenuUI::MenuHided;
const bool MenuUI::resetRegistered = engine::StaticRegistry::Register("MenuUI", [] { MenuHided.Clear(); });

namespace {
constexpr int kPrimaryButton = 0;
}  // namespace

void MenuUI::Show(std::function<void()> onShowed, std::function<void()> onHided) {
  // Read before the base call, which can change the state. A repeated Show, or one the base did
  // not carry out, stops below, so there is never a second tap routine or a second subscription
  // from it.
  const bool wasShown = data.state == QUELM::UI::WindowData::State::Enable;
  UIWindow::Show(std::move(onShowed), std::move(onHided));
  if (wasShown || data.state != QUELM::UI::WindowData::State::Enable) return;
  StartCoroutine(TapRoutine());
  MenuHided.Add(this, &MenuUI::Hide);
  if (_bonusAnouncer) _bonusAnouncer->SetActive(PlayerStatistics::IsBonusLevel());
}

void MenuUI::Hide() {
  if (!_gameplayUI) _gameplayUI = engine::FindObjectOfType<GameplayUI>(true);
  // The first stage is announced as a haircut, whatever the level starts with.
  if (GameplayUI* gameplay = _gameplayUI.get()) gameplay->SetupVisual(WorkType::Haircut);
  MenuHided.Remove(this, &MenuUI::Hide);
  if (AdsEvents* ads = AdsEvents::Instance()) ads->StartTimerRoutine();
  UIWindow::Hide();
}

bool MenuUI::IsPointerOverUIObject() const {
  if (SceneController::metaOpen || engine::EventSystem::IsPointerOverUI()) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    // Touches are tested by their own position, and only in the frame they begin; a finger already
    // resting on the screen is passed over by this loop.
    if (touch.phase == engine::TouchPhase::Began && engine::EventSystem::IsPointerOverUI(touch.position)) return true;
  }
  return false;
}

bool MenuUI::CheckClicked() const {
  return engine::Input::GetMouseButtonDown(kPrimaryButton) && !IsPointerOverUIObject();
}

engine::Routine MenuUI::TapRoutine() {
  if (startGameButton) startGameButton->SetActive(true);
  // Only the very first level waits for a tap. (The condition is tested only while this window lives.)
  co_await engine::WaitUntil{[this] { return CheckClicked() || PlayerStatistics::Level() != 0; }};
  // Hide runs from this event. No suspension point follows, so the prompt and the playing flag are
  // set in the same step.
  MenuHided();
  if (startGameButton) startGameButton->SetActive(false);
  GameManager::playing = true;
}
