// A bonus level in the real gameplay scene: the barbershop first, the countdown from the first
// tap after it, customer after customer, then the vacuum stage or straight to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/level/level.h"
#include "game/mechanics/destroy_after_fall.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/hair_scrap_spawner.h"
#include "game/mechanics/vacuum_counter.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;
using level_test::kOneHaircut;
using level_test::kOnTheScene;
using level_test::kShippedBonus;

constexpr float kCountdown = 3.0f;

class BonusLevelTest : public GameplayTest {
 protected:
  BonusLevelTest() {
    UseLevels({kOneHaircut, kShippedBonus});
    UseBonusSeconds(kCountdown);
  }
  // Level number 1: a haircut bonus level (displayed 2), with the barbershop open over it.
  void StartBonus() {
    Level::BonusLvlStart.Add(engine::EventKey{this, "bonus"}, [this] { ++bonusStarts; });
    StartAt(1);
  }
  bool CountdownRunning() const {
    const auto& timer = level().levelControllers->bonusLevelController->levelTimer;
    return timer && timer->running();
  }
  // Drops `count` scraps of the shipped templates into the pool across the floor, runs the
  // countdown out and returns the vacuum tool's counter once its stage runs.
  VacuumCounter* VacuumStageWithScraps(int count) {
    StartBonus();
    LeaveBarbershop();
    engine::GameObject* pool = engine::GameObject::FindWithTag(HairScrapSpawner::kDefaultPoolTag);
    EXPECT_NE(pool, nullptr);
    if (!pool) return nullptr;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* scrap = engine::Templates::Instantiate("HairScrap_0", pool->transform());
      scrap->transform()->position({-1.5f + 1.5f * static_cast<float>(i), -4.0f, pool->transform()->position().z});
      scraps.emplace_back(scrap);
    }
    Tap(kOnTheScene);
    EXPECT_TRUE(StepUntil([this] { return stage() == WorkType::Vacuum; }, kCountdown + 1.0f));
    return engine::FindObjectOfType<VacuumCounter>();
  }
  // The vacuum's trigger meets a scrap's centre.
  static void Vacuum(VacuumCounter& counter, engine::GameObject& scrap) {
    engine::Transform* centre = scrap.transform()->Find("Centre");
    ASSERT_NE(centre, nullptr);
    counter.OnTriggerEnter2D(*centre->gameObject()->GetComponent<engine::Collider2D>());
  }
  int bonusStarts = 0;
  std::vector<engine::Ref<engine::GameObject>> scraps;
};

TEST_F(BonusLevelTest, TheCountdownWaitsForTheBarbershopToCloseAndThenForTheFirstTap) {
  StartBonus();
  EXPECT_EQ(bonusStarts, 1);
  EXPECT_TRUE(level().IsBonusLevel());
  EXPECT_TRUE(LevelResultData::isBonusLvl);
  EXPECT_TRUE(engine::GameObject::Find("BonusScenery")) << "the bonus scenery is on";
  EXPECT_EQ(level().moneyOnStake, data.gameSettings.AB_BonusLvls[0]->Money.moneyForRound);
  ASSERT_TRUE(SceneController::metaOpen);
  EXPECT_FALSE(CountdownRunning()) << "not while the barbershop is open";

  // Before a bonus level the barbershop goes straight back to play by itself.
  ASSERT_TRUE(StepUntil([] { return !SceneController::metaOpen; }));
  world.Step(10);
  EXPECT_FALSE(CountdownRunning()) << "not before the first tap";
  EXPECT_EQ(window().bonusTimeLeftText->text, "3") << "the whole countdown until it starts";

  Tap(kOnTheScene);
  EXPECT_TRUE(CountdownRunning());
  world.StepSeconds(0.2f);
  EXPECT_EQ(window().bonusTimeLeftText->text, "2") << "whole seconds left, truncated";
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(BonusLevelTest, WhenTheBarbershopDoesNotOpenTheFirstTapStartsTheCountdown) {
  SceneController::canLoadMeta = false;  // as when a level starts again before the last one ended
  StartBonus();
  ASSERT_FALSE(SceneController::metaOpen);
  world.Step(10);
  EXPECT_FALSE(CountdownRunning());
  Tap(kOnTheScene);
  EXPECT_TRUE(CountdownRunning());
}

TEST_F(BonusLevelTest, EnoughHairCutSeatsCustomerAfterCustomerUntilTheTimeIsUp) {
  StartBonus();
  const engine::Gradient scrapColourBefore = HairScrapSpawner::_curColor;
  EXPECT_TRUE(scrapColourBefore.colorKeys.empty())
      << "the first customer is seated while the barbershop opens: the scrap colour stays";
  LeaveBarbershop();
  Tap(kOnTheScene);
  world.Step(40);
  EXPECT_FALSE(Shown(window()._nextButton)) << "a bonus customer is not ended by the player";

  engine::Ref<Character> first(customer());
  Evaluate::score = 0.5f;
  Evaluate::cutPixel = 1000000;  // all the hair cut: the window moves on by itself
  ASSERT_TRUE(StepUntil([&] { return !first; }));
  world.Step(2);
  ASSERT_NE(customer(), nullptr);
  EXPECT_EQ(stage(), WorkType::Haircut) << "the stage does not move";
  EXPECT_EQ(level().charactersCompletedCount, 2);
  EXPECT_EQ(Evaluate::score, 0.0f) << "the score starts afresh for the new customer";
  EXPECT_FALSE(HairScrapSpawner::_curColor.colorKeys.empty()) << "later customers set the scrap colour";
  EXPECT_EQ(Evaluate::cutPixel, 0) << "the count starts afresh";
  engine::Ref<Character> second(customer());
  Evaluate::cutPixel = 1000000;
  ASSERT_TRUE(StepUntil([&] { return !second; })) << "again for the next customer";
}

TEST_F(BonusLevelTest, WithoutFallenScrapsTheEndOfTheCountdownEndsTheLevelWithTheBonusStars) {
  StartBonus();
  LeaveBarbershop();
  Tap(kOnTheScene);
  auto* evaluate = engine::FindObjectOfType<Evaluate>();
  ASSERT_NE(evaluate, nullptr);
  // Half the scraps vacuumed when the level ends: one star on a bonus level.
  Level::LvlEnd.Add(engine::EventKey{this, "vacuumed"},
                    [evaluate] { evaluate->CalculateBonusScore(evaluate->_maxHairCuts / 2); });
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }, kCountdown + 1.0f));
  EXPECT_FLOAT_EQ(Evaluate::score, 0.5f) << "a bonus level scores the vacuumed share";
  EXPECT_EQ(customer(), nullptr) << "the vacuum stage removed the customer";
  EXPECT_EQ(PlayerStatistics::TotalStars(), 1);
  EXPECT_EQ(LevelResultData::MoneyAtStake, data.gameSettings.AB_BonusLvls[0]->Money.moneyForRound);
  EXPECT_EQ(ReportCount("progression_start progression01=BonusLvls progression02=BonusLevel_1 progression03=Count_0"),
            1);
  EXPECT_FALSE(engine::GameObject::Find("BonusScenery")) << "the bonus scenery goes with the level";

  CloseResult();
  EXPECT_EQ(PlayerStatistics::Level(), 2);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(BonusLevelTest, WithFallenScrapsTheVacuumStageRunsUntilItIsEndedAndTheButtonNoLongerSeatsCustomers) {
  StartBonus();
  LeaveBarbershop();
  auto* scrap = engine::GameObject::Create("Scrap")->AddComponent<DestroyAfterFall>();
  scrap->_minYBeforeDestruction = -100.0f;  // lying well inside its band
  scrap->_maxYBeforeDestruction = 100.0f;
  Tap(kOnTheScene);
  ASSERT_TRUE(StepUntil([this] { return stage() == WorkType::Vacuum; }, kCountdown + 1.0f));
  world.Step(30);
  EXPECT_EQ(customer(), nullptr);
  EXPECT_FALSE(Shown(result())) << "the scraps are still to be vacuumed";
  EXPECT_FALSE(Shown(window()._nextButton));
  EXPECT_TRUE(level().IsBonusLevelHairStageFinish);

  level().WorkSequenceLevelController_EndWork();  // the next-stage button, were it pressed
  EXPECT_EQ(customer(), nullptr) << "no new customer after the countdown";
  level().MarkWorkEnded();  // the vacuum counter: every scrap collected
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }));
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace

namespace {

TEST_F(BonusLevelTest, TheLastScrapVacuumedEndsTheVacuumStageAndEachOneFillsTheBonusBar) {
  VacuumCounter* counter = VacuumStageWithScraps(3);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->allHairCuts, 3) << "the pool's scraps when the vacuum came out";
  world.Step(30);  // the scraps settle on the floor
  for (const auto& scrap : scraps) EXPECT_TRUE(scrap) << "they lie on the level's bounds";
  auto* evaluate = engine::FindObjectOfType<Evaluate>();
  ASSERT_NE(evaluate, nullptr);

  Vacuum(*counter, *scraps[0]);
  Vacuum(*counter, *scraps[0]);  // the same centre again, within the frame it goes
  world.Step();
  EXPECT_FALSE(scraps[0]) << "a vacuumed scrap goes whole";
  EXPECT_EQ(counter->collectedStars, 1) << "and counts once";
  EXPECT_FLOAT_EQ(evaluate->_bonusScore, 1.0f / static_cast<float>(evaluate->_maxHairCuts));
  Vacuum(*counter, *scraps[1]);
  world.Step(5);
  EXPECT_FALSE(Shown(result()));
  Vacuum(*counter, *scraps[2]);
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }));
  EXPECT_FLOAT_EQ(Evaluate::score, 3.0f / static_cast<float>(evaluate->_maxHairCuts));
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(BonusLevelTest, ALastScrapFallingOutOfItsBandEndsTheVacuumStageToo) {
  VacuumCounter* counter = VacuumStageWithScraps(2);
  ASSERT_NE(counter, nullptr);
  world.Step(30);
  Vacuum(*counter, *scraps[0]);
  world.Step(5);
  EXPECT_FALSE(Shown(result()));
  auto* fall = scraps[1]->GetComponent<DestroyAfterFall>();
  ASSERT_NE(fall, nullptr);
  scraps[1]->GetComponent<engine::Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Static);
  scraps[1]->transform()->position({0.0f, fall->_minYBeforeDestruction - 1.0f, 0.0f});  // slipped past the floor
  ASSERT_TRUE(StepUntil([this] { return Shown(result()); }));
  EXPECT_FALSE(scraps[1]);
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace

namespace {

TEST_F(BonusLevelTest, CuttingABonusCustomerDropsTuftsInItsHairColourThatPileOnTheFloor) {
  UseBonusSeconds(30.0f);  // time to cut and to watch the tufts fall
  StartBonus();
  LeaveBarbershop();
  Tap(kOnTheScene);  // the countdown starts
  engine::GameObject* pool = engine::GameObject::FindWithTag(HairScrapSpawner::kDefaultPoolTag);
  ASSERT_NE(pool, nullptr);
  const engine::Gradient colours = HairScrapSpawner::_curColor;
  // Rows across the whole hair, in the test screen's pixels (1080 x 1920, 192 a world unit).
  const auto screen = [](glm::vec2 world) { return glm::vec2(540.0f + world.x * 192.0f, 960.0f - world.y * 192.0f); };
  world.input().Press(screen({-2.4f, 3.0f}));
  world.Step();
  for (float y = 3.0f; y > -1.5f; y -= 0.5f)
    for (int i = 0; i <= 30; ++i) {
      const float x = -2.4f + 4.8f * static_cast<float>(i) / 30.0f;
      world.input().MoveTo(screen({std::fmod(y * 2.0f + 6.0f, 2.0f) < 1.0f ? x : -x, y}));
      world.Step();
    }
  world.input().Release();
  world.Step();
  const int dropped = pool->transform()->childCount();
  EXPECT_EQ(stage(), WorkType::Haircut) << "still cutting";
  EXPECT_GT(Evaluate::cutPixel, 0);
  EXPECT_GT(dropped, 3) << "scraps along the cut";

  world.StepSeconds(2.5f);
  int resting = 0;
  for (auto* scrap : pool->GetComponentsInChildren<DestroyAfterFall>()) {
    const glm::vec3 at = scrap->transform()->position();
    // On the bounds' floor at -5, or on a scrap lying there (a tuft is about half a unit tall).
    resting += at.y < -3.5f && at.y > -5.0f;
    auto* picture = scrap->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    if (!colours.colorKeys.empty()) {
      const engine::Color first = colours.Evaluate(0.0f), last = colours.Evaluate(1.0f);
      const engine::Color c = picture->color();
      EXPECT_LE(c.r, std::max(first.r, last.r) + 1e-3f);
      EXPECT_GE(c.r, std::min(first.r, last.r) - 1e-3f) << "a colour of the customer's hair";
    }
  }
  EXPECT_EQ(resting, dropped) << "every scrap lies on the floor";
}

}  // namespace
