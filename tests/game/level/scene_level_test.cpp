// The level runner: waiting for the ad service before the first level, and for a pending
// interstitial before the result window.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "game/framework/game_manager.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;
using level_test::kOneHaircut;
using level_test::kOnTheScene;

// An ad service whose initialisation is reported only when the test says so, to everyone who
// asked (the level runner and the advertising component both wait for it).
class SilentAds final : public engine::AdsProvider {
 public:
  void Initialize(std::function<void()> onReady) override {
    ready = [previous = std::move(ready), onReady = std::move(onReady)] {
      if (previous) previous();
      onReady();
    };
  }
  bool IsInitialized() const override { return false; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded(const std::string&) override {}
  std::function<void()> ready;
};

class SceneLevelTest : public GameplayTest {
 protected:
  SceneLevelTest() { engine::Services::SetAds(ads); }
  // Loads the scene without waiting for the level (StartAt waits for the customer).
  void LoadScene() {
    GameData::Use(data);
    engine::SceneManager::LoadScene("Gameplay");
    world.Step();
  }
  std::shared_ptr<SilentAds> ads = std::make_shared<SilentAds>();
};

TEST_F(SceneLevelTest, TheFirstLevelWaitsForTheAdServiceAndStartsWhenItReports) {
  LoadScene();
  world.StepSeconds(1.0f);
  EXPECT_FALSE(Shown(window()));
  EXPECT_TRUE(engine::GameObject::Find("LoadingScreen")) << "the loading screen stays meanwhile";
  ASSERT_TRUE(ads->ready);
  ads->ready();
  world.Step(2);
  EXPECT_TRUE(Shown(window()));
  EXPECT_TRUE(Shown(menu()));
  EXPECT_FALSE(engine::GameObject::Find("LoadingScreen"));
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(SceneLevelTest, AnAdServiceThatNeverReportsHoldsTheFirstLevelFiveSecondsOnlyAndOnlyOnce) {
  UseLevels({kOneHaircut, kOneHaircut});
  LoadScene();
  world.StepSeconds(4.9f);
  EXPECT_FALSE(Shown(window()));
  world.StepSeconds(0.2f);
  EXPECT_TRUE(Shown(window()));
  ASSERT_EQ(world.Errors().size(), 1u);
  EXPECT_NE(world.Errors()[0].find("ad service did not report its initialisation within 5 s"), std::string::npos);

  Tap(kOnTheScene);
  world.Step();
  TakePhotoToTheResult();
  CloseResult();
  ASSERT_TRUE(StepUntil([this] { return Shown(window()); })) << "the next level does not wait again";
  EXPECT_EQ(world.Errors().size(), 1u);
}

TEST_F(SceneLevelTest, TheResultWindowWaitsUntilNoInterstitialIsPending) {
  ads->ready = nullptr;
  engine::Services::SetAds(nullptr);  // the local service, which reports at once
  StartAt(0);
  Tap(kOnTheScene);
  world.Step();
  ASSERT_TRUE(Press(window()._polaroidButton));
  ASSERT_TRUE(StepUntil([this] { return !Shown(window()); }, window()._waitTime + 1.0f)) << "the level ends";
  GameplayUI::inter = false;  // as while an interstitial after the photo is on screen
  world.Step(30);
  EXPECT_FALSE(Shown(result()));
  GameplayUI::inter = true;
  world.Step(2);
  EXPECT_TRUE(Shown(result()));
}

}  // namespace
