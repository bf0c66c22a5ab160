// The start menu in the real gameplay scene: the tap that starts the first level, and the start
// without a tap on later levels.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;
using level_test::kOnTheScene;

class MenuTest : public GameplayTest {
 protected:
  // A control on the menu, as a button the player might press first.
  engine::Button* AddButtonOnTheMenu(glm::vec2 at) {
    engine::GameObject* object = engine::GameObject::CreateUI("SomeButton", menu().transform());
    object->rectTransform()->sizeDelta = {300.0f, 200.0f};
    object->rectTransform()->anchoredPosition = at - glm::vec2(540.0f, 960.0f);
    object->AddComponent<engine::Image>();
    return object->AddComponent<engine::Button>();
  }
};

TEST_F(MenuTest, TheFirstLevelWaitsForATapOnTheSceneNotOnAControl) {
  StartAt(0);
  const glm::vec2 onTheButton{540.0f, 400.0f};
  AddButtonOnTheMenu(onTheButton);
  world.Step(30);
  EXPECT_TRUE(Shown(menu()));
  EXPECT_TRUE(engine::GameObject::Find("StartGameButton")) << "the prompt is shown";

  Tap(onTheButton);
  EXPECT_TRUE(Shown(menu())) << "a tap on a control does not start the level";
  EXPECT_FALSE(GameManager::playing);

  Tap(kOnTheScene);
  EXPECT_FALSE(Shown(menu()));
  EXPECT_TRUE(GameManager::playing);
  EXPECT_FALSE(engine::GameObject::Find("StartGameButton"));
}

TEST_F(MenuTest, ATouchWhileTheBarbershopIsOpenNeverCountsAsTheStartingTap) {
  StartAt(0);
  SceneController::metaOpen = true;  // as while the barbershop scene is over the level
  Tap(kOnTheScene);
  world.input().Touches({engine::Touch{0, kOnTheScene, engine::TouchPhase::Began}});
  world.Step(2);
  EXPECT_TRUE(Shown(menu()));
  EXPECT_FALSE(menu().CheckClicked());
  SceneController::metaOpen = false;
  Tap(kOnTheScene);
  EXPECT_FALSE(Shown(menu()));
}

TEST_F(MenuTest, ALaterLevelStartsWithoutATapAndAnnouncesItsBonus) {
  StartAt(3);
  ASSERT_TRUE(StepUntil([this] { return GameManager::playing; }));
  EXPECT_FALSE(Shown(menu()));
  EXPECT_FALSE(engine::GameObject::Find("BonusAnnouncer")) << "no banner on a regular level";
}

TEST_F(MenuTest, TheBonusBannerShowsOverABonusLevel) {
  PlayerStatistics::Level(4);
  ASSERT_TRUE(PlayerStatistics::IsBonusLevel());
  GameData::Use(data);
  engine::SceneManager::LoadScene("Gameplay");
  world.Step();  // the modules are collected
  ASSERT_TRUE(StepUntil([this] { return Shown(menu()); }));
  EXPECT_TRUE(engine::GameObject::Find("BonusAnnouncer"));
}

}  // namespace
