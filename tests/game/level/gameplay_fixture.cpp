/*
 * Drives the gameplay scene for the level tests. A test first edits its own copy of the game data,
 * then StartAt hands that data over, loads the scene and steps frames until a customer is seated.
 * From there the helpers look up the level and its windows through GameManager and press buttons,
 * and StepUntil advances the world until a condition holds or game time runs out.
 */
#include "tests/game/level/gameplay_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/services/local_ads_provider.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/game_setup.h"
#include "game/level/level_result.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/rect_ray_target.h"
#include "game/rewards/wheel_controller.h"
#include "game/meta/window_main.h"
#include "game/scenes/game_scenes.h"

namespace level_test {

using QUELM::UI::WindowData;

GameplayTest::GameplayTest() {
  game::RegisterGame();
  auto loaded = GameData::Load();
  // A fatal assertion cannot be used in a constructor, so a failed load is recorded as a plain
  // failure and data keeps its default contents.
  if (!loaded) ADD_FAILURE() << loaded.error();
  if (loaded) data = std::move(loaded.value());
}

// Indexes refer to the list in place at the time of the call, so a second call would pick from the
// already shortened list. UseLevels({8}) turns entry 8 into level 0.
void GameplayTest::UseLevels(const std::vector<int>& shippedEntries) {
  const Levels& shipped = data.gameSettings.levels();
  std::vector<Levels::Entry> entries;
  for (int index : shippedEntries) entries.push_back(shipped.GetLevelSettings(index));
  data.gameSettings.AB_levels = {Levels(std::move(entries))};
}

void GameplayTest::UseBonusSeconds(float seconds) {
  for (auto& bonus : data.gameSettings.AB_BonusLvls) bonus->durationSeconds = seconds;
}

void GameplayTest::StartAt(int levelNumber) {
  // Data and level number go in before the scene loads, so changes made with UseLevels or
  // UseBonusSeconds belong before this call.
  GameData::Use(data);
  PlayerStatistics::Level(levelNumber);
  // The barbershop's first-purchase hint, which hides its play button on the first visit with
  // money enough, counts as seen: these tests leave the barbershop by its play button.
  engine::Prefs::SetInt(WindowMain::metaFirstKey, 1);
  engine::SceneManager::LoadScene(scenes::kGameplaySceneName);
  ASSERT_TRUE(StepUntil([this] { return customer() != nullptr; })) << "the level never seated its customer";
}

Level& GameplayTest::level() const { return *GameManager::Instance()->GetLevel(); }

template <class W>
static W& WindowOf(WindowData::Type type) {
  // W must be the class of the window registered under this type, and the manager must already
  // exist, because the result is dereferenced unchecked.
  return *dynamic_cast<W*>(GameManager::Instance()->UIController()->GetWindow(type));
}

GameplayUI& GameplayTest::window() const { return WindowOf<GameplayUI>(WindowData::Type::Ingame); }
MenuUI& GameplayTest::menu() const { return WindowOf<MenuUI>(WindowData::Type::MainMenu); }
ResultUI& GameplayTest::result() const { return WindowOf<ResultUI>(WindowData::Type::Result); }
Character* GameplayTest::customer() const {
  // StartAt polls this while the scene is still loading, so a missing manager or level counts as
  // no customer yet.
  Level* current = GameManager::Instance() ? GameManager::Instance()->GetLevel() : nullptr;
  return current ? current->character.get() : nullptr;
}
WorkType GameplayTest::stage() const {
  return level().levelControllers->workSequenceLevelController->GetCurrentWorkType();
}

bool GameplayTest::Shown(const QUELM::UI::UIWindow& w) const {
  return w.data.state == WindowData::State::Enable && w.gameObject()->activeInHierarchy();
}
bool GameplayTest::Shown(const engine::Ref<engine::Button>& button) const {
  return button && button->gameObject()->activeInHierarchy();
}

void GameplayTest::Tap(glm::vec2 at) {
  world.input().Press(at);
  world.input().Release();
  world.Step(2);
}

bool GameplayTest::Press(const engine::Ref<engine::Button>& button) {
  // A null button gives false, and the two frames run whether or not the click was taken.
  const bool clicked = button && button->Click();
  world.Step(2);
  return clicked;
}

void GameplayTest::LeaveBarbershop() {
  // Before a bonus level the barbershop goes straight back to play by itself.
  auto play = [] {
    engine::GameObject* button = engine::GameObject::Find("PlayButton");
    return button && button->activeInHierarchy() ? button->GetComponent<engine::Button>() : nullptr;
  };
  // Waits for either way out: the barbershop closing by itself, or its play button becoming
  // active. Only in the second case is there something to press.
  ASSERT_TRUE(StepUntil([&] { return !SceneController::metaOpen || play(); })) << "no barbershop";
  if (SceneController::metaOpen) ASSERT_TRUE(Press(engine::Ref<engine::Button>(play())));
  ASSERT_FALSE(SceneController::metaOpen);
}

void GameplayTest::TakePhotoToTheResult() {
  ASSERT_TRUE(Press(window()._polaroidButton)) << "no photo button";
  const float interstitial = engine::LocalAdsSettings{}.interstitialSeconds;
  // The limit adds up the photo's wait and the interstitial, plus two seconds of slack.
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }, window()._waitTime + interstitial + 2.0f))
      << "no result window";
}

void GameplayTest::CloseResult() {
  ASSERT_TRUE(Shown(result()));
  const engine::Ref<engine::Button> noThanks = LevelResultData::isBonusLvl ? result()._noThxBonus : result()._noThx;
  ASSERT_TRUE(Press(noThanks)) << "no money choice";
  ASSERT_TRUE(Press(result().finishButton)) << "no way out of the result";
  // The condition also does work: each check passes one reward screen step before looking at the
  // window, so several screens in a row are cleared one after another.
  ASSERT_TRUE(StepUntil(
      [this] {
        PassRewards();
        return !Shown(result());
      },
      30.0f))
      << "the result window stays";
}

// One step through whichever reward screen is up, as a player who takes what is free and declines
// what costs a video: the wheel's free spin, then its close; no thanks to the single chest; every
// chest the keys open, then continue.
void GameplayTest::PassRewards() {
  ResultUI& window = result();
  if (window._wheelScreenHolder && window._wheelScreenHolder->activeInHierarchy()) {
    auto* wheel = window._wheelScreenHolder->GetComponent<WheelController>();
    // Nothing can be pressed during a spin; a later call carries on from here.
    if (wheel->spinning()) return;
    if (Shown(wheel->_closeScreen)) Press(wheel->_closeScreen);
    if (Shown(wheel->_spin))
      Press(wheel->_spin);
    else if (Shown(wheel->_close))
      Press(wheel->_close);
    return;
  }
  if (window._OneChestRoot && window._OneChestRoot->activeInHierarchy()) {
    Press(window._OneChestButtonContinue);
    return;
  }
  if (window._chestRoot && window._chestRoot->activeInHierarchy()) {
    auto* room = window._chestRoot->GetComponent<ChestManager>();
    // Keys are read again for each chest, so the loop stops touching chests once none are left.
    for (Chest* chest : engine::FindObjectsOfType<Chest>())
      if (PlayerStatistics::Keys() > 0 && !chest->opened && chest->GetComponent<RectRayTarget>()) room->Touch(*chest);
    if (Shown(window._ChestContinue))
      Press(window._ChestContinue);
    else if (Shown(window._Next))
      Press(window._Next);
  }
}

int GameplayTest::LogCount(std::string_view fragment) {
  int count = 0;
  // Adds one for each matching line, even if the fragment occurs in it twice.
  for (const auto& line : world.log().lines()) count += line.text.find(fragment) != std::string::npos;
  return count;
}

bool GameplayTest::StepUntil(const std::function<bool()>& done, float seconds) {
  const double until = world.world().time() + seconds;
  // The condition is tested before the first step, so one that already holds costs no frame, and
  // it is tested once more after the last step before giving up.
  while (!done()) {
    if (world.world().time() > until) return false;
    world.Step();
  }
  return true;
}

}  // namespace level_test
