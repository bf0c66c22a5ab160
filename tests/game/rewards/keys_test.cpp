// Keys during a level in the real gameplay scene: how many appear, collecting them by touch and at
// the level's end, and the key counter.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/level/level.h"
#include "game/rewards/key_counter.h"
#include "game/rewards/key_pick_up_able.h"
#include "game/rewards/pick_up_able_manager.h"
#include "tests/game/level/gameplay_fixture.h"

namespace {

using level_test::GameplayTest;
using level_test::kOneHaircut;
using level_test::kOnTheScene;
using level_test::kShippedBonus;

// Plays levels in the gameplay scene and checks the floating keys from their appearance to the
// player's count and the counter's icons. Each test first chooses the level list with UseLevels,
// then PlayLevel starts one of its entries and gets past whatever stands before play. LiveKeys
// finds the keys that can still be collected and OnScreen gives the point to tap, so keys are
// touched where the player would see them. The number of keys held lives in PlayerStatistics,
// which a test may set before the level starts.
class KeysTest : public GameplayTest {
 protected:
  // Starts the level and plays past the menu (and the barbershop, from the second level on).
  void PlayLevel(int levelNumber) {
    StartAt(levelNumber);
    if (levelNumber == 0) {
      Tap(kOnTheScene);
    } else {
      LeaveBarbershop();
    }
    ASSERT_TRUE(GameManager::playing);
    world.Step();
  }
  static std::vector<KeyPickUpAble*> LiveKeys() {
    std::vector<KeyPickUpAble*> keys;
    // A picked-up key stays in the scene while it flies and a destroyed one may linger until the
    // frame ends, so both conditions are needed to leave just the keys that still float.
    for (auto* key : engine::FindObjectsOfType<KeyPickUpAble>())
      if (key->armed() && !key->gameObject()->markedForDestruction()) keys.push_back(key);
    return keys;
  }
  static glm::vec2 OnScreen(const KeyPickUpAble& key) {
    return glm::vec2(key._renderCamera->WorldToScreenPoint(key.transform()->position()));
  }
};

struct AppearCase {
  const char* name;
  int levelNumber;
  bool bonus;
  size_t keys;
};

class KeysAppearTest : public KeysTest, public ::testing::WithParamInterface<AppearCase> {};

TEST_P(KeysAppearTest, TwoKeysOnLevelNumberOneOneOnOthersAndNoneOnABonusLevel) {
  const AppearCase& c = GetParam();
  // The list is made just long enough for the level played to be its last entry, so replacing the
  // back makes that level the bonus. For level number 1 this gives one haircut followed by the
  // bonus.
  std::vector<int> entries(c.levelNumber + 1, kOneHaircut);
  if (c.bonus) entries.back() = kShippedBonus;
  UseLevels(entries);
  PlayLevel(c.levelNumber);
  EXPECT_EQ(LiveKeys().size(), c.keys);
  for (KeyPickUpAble* key : LiveKeys()) {
    const glm::vec2 at = OnScreen(*key);
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.x, 1080.0f);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, 1920.0f);
  }
  EXPECT_TRUE(world.NoErrors());
}

// The second and bonus cases share level number 1 and differ in the entry alone: 2 keys against 0.
INSTANTIATE_TEST_SUITE_P(Levels, KeysAppearTest,
                         ::testing::Values(AppearCase{"first", 0, false, 1}, AppearCase{"second", 1, false, 2},
                                           AppearCase{"third", 2, false, 1}, AppearCase{"bonus", 1, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysTest, ATouchedKeyFliesToTheCounterAndAddsOneKeyWhenItArrives) {
  UseLevels({kOneHaircut, kOneHaircut});
  PlayLevel(1);
  ASSERT_EQ(LiveKeys().size(), 2u);
  // The reference turns false once the key is destroyed, which is how the wait below notices its
  // arrival.
  engine::Ref<KeyPickUpAble> key(LiveKeys().front());
  engine::Ref<engine::GameObject> bubble(key->_bubble.get());
  Tap(OnScreen(*key));
  EXPECT_TRUE(key->pickedUp());
  EXPECT_FALSE(bubble->activeSelf()) << "the bubble pops";
  EXPECT_EQ(PlayerStatistics::Keys(), 0) << "the key counts once it has flown";
  Tap(OnScreen(*key));  // touched again on its way
  ASSERT_TRUE(StepUntil([&] { return !key; }, KeyPickUpAble::kDefaultSpeed + 0.2f)) << "the key never arrived";
  // One and not two: the second tap during the flight added nothing.
  EXPECT_EQ(PlayerStatistics::Keys(), 1);
  EXPECT_EQ(LiveKeys().size(), 1u) << "the other key floats on";
}

TEST_F(KeysTest, KeysLeftOnTheScreenAreCollectedWhenTheLevelEndsAndAFourthIsNotKept) {
  UseLevels({kOneHaircut, kOneHaircut});
  // Two held and two on the screen would make four, and the limit keeps three.
  PlayerStatistics::Keys(2);
  PlayLevel(1);
  ASSERT_EQ(LiveKeys().size(), 2u);
  engine::Ref<KeyPickUpAble> flying(LiveKeys().front());
  Tap(OnScreen(*flying));  // in flight when the level ends: collected once, not twice
  TakePhotoToTheResult();
  world.Step(2);
  EXPECT_TRUE(LiveKeys().empty());
  EXPECT_FALSE(flying);
  EXPECT_EQ(PlayerStatistics::Keys(), PlayerStatistics::MaxKeys) << "two keys for one place: the second is lost";
  EXPECT_EQ(PlayerStatistics::GetData().keys, PlayerStatistics::MaxKeys);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(KeysTest, TheCounterShowsOneIconPerKeyHeld) {
  PlayerStatistics::Keys(2);
  UseLevels({kOneHaircut});
  PlayLevel(0);
  KeyCounter* counter = engine::FindObjectOfType<KeyCounter>(true);
  ASSERT_NE(counter, nullptr);
  auto shown = [&] {
    int count = 0;
    for (auto& icon : counter->_enabledKeys) count += icon->activeSelf();
    return count;
  };
  EXPECT_EQ(shown(), 2);
  EXPECT_FALSE(counter->_enabledKeys[2]->activeSelf());
  // No frame is stepped before the check, so the counter has to update during the call itself.
  // Icons are indexed from zero: two keys light 0 and 1, the third lights 2.
  PlayerStatistics::AddKey();
  EXPECT_TRUE(counter->_enabledKeys[2]->activeSelf()) << "2 -> 3 shows the third icon";
  PlayerStatistics::RemoveKey();
  EXPECT_FALSE(counter->_enabledKeys[2]->activeSelf()) << "3 -> 2 hides it";
  EXPECT_EQ(shown(), 2);
}

}  // namespace
