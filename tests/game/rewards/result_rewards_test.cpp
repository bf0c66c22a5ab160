// The rewards as the result window hands over to them in the real gameplay scene: the wheel after
// level number 2, the single chest after 3, the chest room with three keys, its refill of keys
// for a rewarded video, and a chest touched without a key waiting for them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/one_chest_manager.h"
#include "game/rewards/rect_ray_target.h"
#include "game/rewards/wheel_controller.h"
#include "tests/game/level/gameplay_fixture.h"
#include "tests/game/rewards/reward_test_support.h"

namespace {

using level_test::GameplayTest;
using level_test::kOneHaircut;

// Plays a level in the gameplay scene to its result, then follows the rewards that come up one
// after another. FinishLevel brings the window to the point where the next reward is due; the
// tests then wait with StepUntil for that screen, use it, and expect the window to close only when
// nothing more is due. What comes up depends on the level number and on the keys held. Videos go
// to a fake provider, which records their placements and pays out only when the test calls Watch.
class ResultRewardsTest : public GameplayTest {
 protected:
  // `ads` is declared at the end of the class, but its initializer still runs before this body.
  ResultRewardsTest() { engine::Services::SetAds(ads); }

  // Plays the level at `levelNumber` to its result and takes the money, then leaves the
  // matching screen: what is due comes next.
  void FinishLevel(int levelNumber) {
    // The list needs an entry at index `levelNumber` itself: for 3 it holds four levels, 0 to 3.
    UseLevels(std::vector<int>(levelNumber + 1, kOneHaircut));
    StartAt(levelNumber);
    if (levelNumber > 0) LeaveBarbershop();
    world.Step();
    TakePhotoToTheResult();
    ASSERT_TRUE(Press(result()._noThx));
    ASSERT_TRUE(Press(result().finishButton));
  }
  // A missing screen counts as not up, and so does an active one under an inactive parent.
  bool Up(const engine::Ref<engine::GameObject>& screen) const { return screen && screen->activeInHierarchy(); }
  // Keeps only chests with a RectRayTarget; the tests index the result from 0 to 8 as the chests
  // of the room.
  std::vector<Chest*> Chests() const {
    std::vector<Chest*> chests;
    for (Chest* chest : engine::FindObjectsOfType<Chest>())
      if (chest->GetComponent<RectRayTarget>()) chests.push_back(chest);
    return chests;
  }

  std::shared_ptr<reward_test::FakeAds> ads = std::make_shared<reward_test::FakeAds>();
};

TEST_F(ResultRewardsTest, AfterLevelNumberTwoTheWheelIsShownAndTheWindowWaitsForIt) {
  FinishLevel(2);
  ASSERT_TRUE(StepUntil([this] { return Up(result()._wheelScreenHolder); }, 5.0f));
  EXPECT_TRUE(WheelController::shown);
  EXPECT_EQ(engine::Prefs::GetInt("wheelIsActive", 0), 1) << "the barbershop's wheel button from now on";
  auto* wheel = result()._wheelScreenHolder->GetComponent<WheelController>();
  ASSERT_TRUE(Press(wheel->_spin));
  // The extra second lets the spin end before the window is checked.
  world.StepSeconds(wheel->_spinTime + 1.0f);
  EXPECT_TRUE(Shown(result())) << "the window waits while the wheel is up";
  // This screen may or may not be up after the spin, so it is closed only if shown; the wheel's
  // own close button comes after it.
  if (Shown(wheel->_closeScreen)) Press(wheel->_closeScreen);
  ASSERT_TRUE(Press(wheel->_close));
  ASSERT_TRUE(StepUntil([this] { return !Shown(result()); })) << "no single chest nor chest room after 2";
}

TEST_F(ResultRewardsTest, AfterLevelNumberThreeTheSingleChestThenTheChestRoomWithThreeKeys) {
  PlayerStatistics::Keys(2);  // the level's own key makes three
  FinishLevel(3);
  ASSERT_TRUE(StepUntil([this] { return Up(result()._OneChestRoot); }, 5.0f)) << "the single chest";
  EXPECT_TRUE(Up(result()._newItemRoot));
  ASSERT_TRUE(Press(result()._OneChestButtonContinue));  // no, thanks
  ASSERT_TRUE(StepUntil([this] { return Up(result()._chestRoot); })) << "three keys: the chest room";
  EXPECT_FALSE(Up(result()._OneChestRoot));
  EXPECT_FALSE(Shown(result()._ChestContinue)) << "only once the keys are used";

  ChestManager& room = *result()._chestRoot->GetComponent<ChestManager>();
  // Fetched once and kept, so an index means the same chest through both refills and the final
  // count.
  const auto chests = Chests();
  for (int i = 0; i < 3; ++i) room.Touch(*chests[i]);
  world.Step(2);
  EXPECT_EQ(PlayerStatistics::Keys(), 0);
  EXPECT_TRUE(Shown(result()._ChestContinue));
  EXPECT_TRUE(Shown(result()._moreKeys));

  // A chest touched without a key asks for the rewarded refill and waits for it.
  room.Touch(*chests[3]);
  // Comparing the whole list also proves that declining the single chest showed no video.
  ASSERT_EQ(ads->shown, std::vector<std::string>{"plus_3_keys_9_chests"});
  EXPECT_FALSE(chests[3]->opened);
  ads->Watch();
  world.Step(2);
  EXPECT_TRUE(chests[3]->opened) << "the keys came: the chest first touched opens";
  // The refill brings three keys and the waiting chest spends one at once: 0 + 3 - 1 = 2.
  EXPECT_EQ(PlayerStatistics::Keys(), 2);
  // Counts the keys won from videos, not those still held, so it goes to 3 and then 6 whatever is
  // spent.
  EXPECT_EQ(result()._gotKeys, 3);
  world.StepSeconds(chests[3]->GetDuration() + 0.2f);
  EXPECT_TRUE(chests[3]->delivered());

  // Chests 4 and 5 use up the two keys left, which brings the refill button back.
  for (int i = 4; i < 6; ++i) room.Touch(*chests[i]);
  world.Step(2);
  ASSERT_TRUE(Press(result()._moreKeys)) << "the second refill";
  ads->Watch();
  world.Step(2);
  EXPECT_EQ(result()._gotKeys, 6);
  // The last three keys open chests 6 to 8, which makes 3 + 1 + 2 + 3 = 9 in all.
  for (int i = 6; i < 9; ++i) room.Touch(*chests[i]);
  world.Step(2);
  EXPECT_FALSE(Shown(result()._moreKeys)) << "two refills at most";
  EXPECT_FALSE(Shown(result()._ChestContinue));
  ASSERT_TRUE(Shown(result()._Next)) << "the way on once the last key is used";
  ASSERT_TRUE(Press(result()._Next));
  ASSERT_TRUE(StepUntil([this] { return !Shown(result()); }));
  int opened = 0;
  for (Chest* chest : chests) opened += chest->opened;
  EXPECT_EQ(opened, 9);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(ResultRewardsTest, OpeningTheSingleChestShowsItsPrizeAndItsContinueLeadsOn) {
  // No keys are given beforehand, unlike in the test above, so the level's own key is not enough
  // for the chest room.
  FinishLevel(3);
  ASSERT_TRUE(StepUntil([this] { return Up(result()._OneChestRoot); }, 5.0f));
  ASSERT_TRUE(Press(result()._OneChestButtonOpen));
  ASSERT_EQ(ads->shown, std::vector<std::string>{"get_loot_from_chest"});
  ads->Watch();
  ASSERT_TRUE(StepUntil([this] { return Shown(result()._GetItemButton); }));
  EXPECT_FALSE(Up(result()._newItemRoot)) << "the item is won: no more in advance";
  ASSERT_TRUE(Press(result()._GetItemButton));
  ASSERT_TRUE(StepUntil([this] { return !Shown(result()); })) << "one key only: no chest room";
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
