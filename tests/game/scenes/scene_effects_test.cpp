// The effects the gameplay scene places, as the built scene plays them: the touch effect follows
// the finger from the press to the release, the result's money choice bursts the counter's
// sparkles once after its delay however often it is raised meanwhile, and the result window
// takes its world effects with it when it goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/config/player_statistics.h"
#include "game/effects/follow_pointer.h"
#include "game/framework/game_manager.h"
#include "game/framework/ui_controller.h"
#include "game/game_setup.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/coin_anim.h"
#include "game/ui/result_ui.h"
#include "tests/support/test_world.h"

using QUELM::UI::WindowData;

namespace {

class SceneEffectsTest : public ::testing::Test {
 protected:
  SceneEffectsTest() {
    game::RegisterGame();
    PlayerStatistics::Level(0);
    engine::SceneManager::LoadScene(scenes::kGameplaySceneName);
    world.Step();
  }
  static engine::GameObject* Named(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object;
  }

  testing_support::TestWorld world;
};

TEST_F(SceneEffectsTest, TheTouchEffectFollowsTheFingerFromThePressToTheRelease) {
  world.input().Press({540, 960});  // the first tap closes the menu
  world.Step(2);
  world.input().Release();
  world.Step(2);
  const auto followers = engine::FindObjectsOfType<FollowPointer>(true);
  ASSERT_EQ(followers.size(), 1u);
  engine::GameObject* touch = followers[0]->gameObject();
  EXPECT_FALSE(touch->activeSelf());

  world.input().Press({300, 1200});
  world.Step(2);
  ASSERT_TRUE(touch->activeSelf());
  auto* sparkles = touch->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(sparkles, nullptr);
  EXPECT_TRUE(sparkles->isPlaying());
  const glm::vec3 first = touch->transform()->position();
  world.input().MoveTo({700, 800});
  world.Step(2);
  const glm::vec3 moved = touch->transform()->position();
  EXPECT_GT(moved.x, first.x) << "right with the finger";
  EXPECT_LT(moved.y, first.y) << "down with the finger (screen points count from the lower left)";

  world.input().Release();
  world.Step(2);
  EXPECT_FALSE(touch->activeSelf());
  EXPECT_FALSE(sparkles->isPlaying());
}

TEST_F(SceneEffectsTest, TheMoneyChoiceBurstsTheCountersSparklesOnceAfterTheDelayEvenWhenRaisedTwice) {
  engine::GameObject* object = Named("MoneySparkles");
  ASSERT_NE(object, nullptr);
  auto* sparkles = object->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(sparkles, nullptr);
  world.log().Clear();

  ResultUI::OnFinishedMatching();
  world.StepSeconds(0.3f);
  ResultUI::OnFinishedMatching();  // a second finish starts the wait again
  world.StepSeconds(0.3f);
  EXPECT_FALSE(sparkles->isPlaying()) << "0.6 s after the first, but only 0.3 s after the second";
  world.StepSeconds(0.3f);
  EXPECT_TRUE(sparkles->isPlaying());
  EXPECT_GT(sparkles->particleCount(), 0);
  const auto& lines = world.log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.text == "true"; }), 1);
}

TEST_F(SceneEffectsTest, TheResultWindowTakesItsWorldEffectsWithIt) {
  ASSERT_NE(engine::GameObject::FindWithTag(CoinAnim::_forceFieldTag), nullptr);
  auto* result = GameManager::Instance()->UIController()->GetWindow(WindowData::Type::Result);
  ASSERT_NE(result, nullptr);
  engine::Destroy(result->gameObject());
  world.Step();
  EXPECT_EQ(engine::GameObject::FindWithTag(CoinAnim::_forceFieldTag), nullptr);
  EXPECT_EQ(engine::GameObject::Find("MoneySparkles"), nullptr);
}

}  // namespace
