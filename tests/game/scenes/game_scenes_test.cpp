// The game's scenes as the program starts them: the gameplay scene's start-up and the trip to
// the barbershop scene and back.
#include "game/scenes/game_scenes.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/game_setup.h"
#include "tests/support/test_world.h"

using QUELM::UI::WindowData;

namespace {

// The world is a member and the game is registered in the constructor body, so registration finds
// the world in place. No scene is loaded until a test asks for one.
class GameScenesTest : public ::testing::Test {
 protected:
  GameScenesTest() { game::RegisterGame(); }

  // The level is stored before the scene loads, because start-up depends on it: level 0 stays at
  // the menu, while level 1 goes on to the barbershop.
  void StartGameplay(int levelNumber) {
    PlayerStatistics::Level(levelNumber);
    engine::SceneManager::LoadScene(scenes::kGameplaySceneName);
    world.Step();
  }
  // A window counts as shown when it exists, its data says Enable and its object is active under
  // active parents. A window that was never loaded gives false instead of a crash.
  bool Shown(WindowData::Type type) const {
    const auto* window = GameManager::Instance()->UIController()->GetWindow(type);
    return window && window->data.state == WindowData::State::Enable && window->gameObject()->activeInHierarchy();
  }
  // Looks the scene up by name among the loaded ones, so it also notices the barbershop when it is
  // not the active scene.
  static bool MetaLoaded() { return engine::SceneManager::GetSceneByName(SceneController::kMetaSceneName) != nullptr; }

  testing_support::TestWorld world;
};

TEST_F(GameScenesTest, BothScenesAreRegisteredWithTheirBuildIndexes) {
  engine::SceneManager::LoadScene(scenes::kGameplaySceneName);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex, scenes::kGameplayBuildIndex);
  engine::SceneManager::LoadScene(SceneController::kMetaSceneName);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex, SceneController::kMetaBuildIndex);
}

TEST_F(GameScenesTest, TheGameplaySceneStartsTheFrameworkAndTheFirstLevel) {
  StartGameplay(0);
  auto& log = world.log();
  // The lines are searched for one at a time, so this proves that each was logged but not in which
  // order.
  for (const char* line : {"UIController initialized", "UIController windows loaded", "LevelBuilder initialized",
                           "InputManager initialized", "GameManager initialized", "LevelBuilder setup level 0",
                           "GameplayUI window enable", "MenuUI window enable"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
  EXPECT_TRUE(world.NoErrors());
  EXPECT_TRUE(Shown(WindowData::Type::Ingame));
  // On level 0 the menu lies over the gameplay window, so both are enabled at once.
  EXPECT_TRUE(Shown(WindowData::Type::MainMenu));
  EXPECT_FALSE(Shown(WindowData::Type::Result));
  EXPECT_NE(SceneController::sceneManager.get(), nullptr);
}

TEST_F(GameScenesTest, TheGameManagerFindsEveryModuleOfTheSceneByIdAndOneLeavesAlone) {
  StartGameplay(0);
  GameManager* manager = GameManager::Instance();
  // These ids are both the keys for GetModule and the beginnings of the start-up log lines, so a
  // renamed module fails both checks.
  const char* ids[] = {"UIController",      "LevelBuilder", "TrimmingManager", "TrimmEventsManager",
                       "FlickerController", "Evaluate",     "VFXController",   "InputManager"};
  for (const char* id : ids) {
    EXPECT_NE(manager->GetModule(id), nullptr) << id;
    EXPECT_TRUE(world.log().Contains(std::string(id) + " initialized")) << id;
  }
  EXPECT_NE(manager->FlickerController(), nullptr);
  EXPECT_NE(manager->VFXController(), nullptr);

  manager->GetModule("Evaluate")->ModuleDestroy();
  // Gives the removal a frame to take effect before the modules are looked up again.
  world.Step();
  for (const char* id : ids) {
    if (std::string(id) == "Evaluate") {
      EXPECT_EQ(manager->GetModule(id), nullptr);
    } else {
      EXPECT_NE(manager->GetModule(id), nullptr) << id << " outlives another module's removal";
    }
  }
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(GameScenesTest, OnTheFirstLevelATapOnTheSceneClosesTheMenuAndStartsPlay) {
  StartGameplay(0);
  // Five frames without input show that the menu does not close by itself; the press that follows
  // is then the cause of the change.
  world.Step(5);
  EXPECT_TRUE(Shown(WindowData::Type::MainMenu)) << "the first level waits for a tap";
  world.input().Press({540, 960});
  world.Step(2);
  EXPECT_FALSE(Shown(WindowData::Type::MainMenu));
  EXPECT_TRUE(GameManager::playing);
}

TEST_F(GameScenesTest, FromLevelOneTheBarbershopOpensAndItsPlayButtonGoesBackToTheLevel) {
  StartGameplay(1);
  world.Step(2);
  ASSERT_TRUE(MetaLoaded());
  // Null means that no camera is the main one at this moment. The check after the return expects
  // one again, so the gameplay camera must be switched back on.
  engine::Camera* mainCamera = engine::Camera::main();
  EXPECT_EQ(mainCamera, nullptr) << "the gameplay camera is off while the barbershop is open";

  auto* play = engine::GameObject::Find("PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->GetComponent<engine::Button>()->Click());
  // Leaving takes frames: the click starts the way back, and the checks on scene, camera and
  // transition rig hold after it has finished.
  world.Step(2);

  EXPECT_FALSE(MetaLoaded());
  EXPECT_NE(engine::Camera::main(), nullptr);
  EXPECT_FALSE(SceneController::metaOpen);
  EXPECT_FALSE(engine::GameObject::Find("TransitionCameraRig")) << "hidden once the barbershop reported its end";
}

}  // namespace
