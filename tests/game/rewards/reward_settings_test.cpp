// The reward settings: the draws and the progressions through their lists, kept in the store.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "engine/core/time.h"
#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/rewards/reward_settings.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using reward_test::Prize;

// Tries the chest, single chest and wheel settings mostly on short lists made here, so that
// wrapping is reached in a step or two. The top prize, the single chest's offer and the wheel each
// keep an index in Prefs: a getter returns the entry it points at, and a separate call moves it on
// and stores it. Tests that start from an earlier run's index write it before calling the getter.
// The prizes are loaded in the order of their paths, and expectations compare pointers with the
// entries of the same list.
std::vector<std::shared_ptr<IPrize>> Prizes(const std::vector<std::string>& paths) {
  std::vector<std::shared_ptr<IPrize>> prizes;
  for (const auto& path : paths) prizes.push_back(Prize(path));
  return prizes;
}

class RewardSettingsTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world_;
};

TEST_F(RewardSettingsTest, TheShippedSettingsLoadThroughGameData) {
  // Read through the shared accessors, so this covers the shipped assets; a loading error that
  // still left filled lists would be caught by the last check.
  EXPECT_FALSE(reward_settings::ChestPrizes()->regularPrizes.empty());
  EXPECT_FALSE(reward_settings::ChestPrizes()->TopPrizes.empty());
  EXPECT_FALSE(reward_settings::OneChest()->_onePrize.empty());
  EXPECT_TRUE(reward_settings::OneChest()->_defaultPrize);
  EXPECT_FALSE(reward_settings::WheelOfFortune()->_wheelSetUps.empty());
  EXPECT_TRUE(world_.NoErrors());
}

// Every regular prize is a prize like the others: the last entry is drawn too, about as often.
TEST_F(RewardSettingsTest, EveryRegularPrizeIsDrawnTheLastOneIncluded) {
  ChestPrizesSettings settings;
  settings.regularPrizes = Prizes({"Prizes/Coins_50", "Prizes/Coins_100", "Prizes/Coins_150", "Prizes/Coins_500"});
  // A fixed seed makes the draws the same on each run, so the bounds below cannot fail by chance
  // now and then.
  engine::Random::InitState(7);
  std::map<std::string, int> drawn;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++drawn[settings.GetRandomRegularPrize()->ResourcePath()];
  // An entry that is never drawn gets no key in the map, so leaving out the last prize would give
  // 3 here.
  ASSERT_EQ(drawn.size(), 4u);
  for (const auto& [path, count] : drawn) {
    // An even share is 4000 / 4 = 1000, so counts must lie between 850 and 1150. The spread of a
    // fair draw is about 27, which leaves ample room.
    EXPECT_GT(count, kDraws / 4 * 0.85) << path;
    EXPECT_LT(count, kDraws / 4 * 1.15) << path;
  }
}

// Neither 0 nor -1 could mark an absent key, since zero and negative numbers are indexes that may
// really be stored.
constexpr int kNothingStored = std::numeric_limits<int>::min();

struct ProgressionCase {
  int stored;
  int current;
  int storedAfterUp;
};

class TopPrizeProgressionTest : public ::testing::TestWithParam<ProgressionCase> {
 protected:
  testing_support::TestWorld world_;
};

// With three top prizes: a stored index from an earlier run is the next visit's top prize, and
// giving it stores the next one, wrapping after the last; an index from a longer list wraps in.
TEST_P(TopPrizeProgressionTest, StartsFromTheStoredIndexAndWrapsAfterTheLast) {
  const ProgressionCase& c = GetParam();
  // With nothing stored the key stays absent, and the progression has to begin at 0.
  if (c.stored != kNothingStored) engine::Prefs::SetInt(ChestPrizesSettings::TopPrizeKey, c.stored);
  ChestPrizesSettings settings;
  settings.TopPrizes = Prizes({"Prizes/Accessory_Crown", "Prizes/Blanket_Tartan", "Prizes/Mask_Hero"});
  EXPECT_EQ(settings.GetCurTopPrize(), settings.TopPrizes[c.current]);
  settings.UpTopPrize();
  // The fallback of -1 tells a missing key from a stored 0, which is the right value after a wrap.
  EXPECT_EQ(engine::Prefs::GetInt(ChestPrizesSettings::TopPrizeKey, -1), c.storedAfterUp);
  EXPECT_EQ(settings.curTopPrize, c.storedAfterUp);
}

// With three prizes, 7 wraps to 7 - 6 = 1 and the next is 2. For -4 the % operator gives -1, which
// has to be raised by 3 to reach 2, and the next wraps to 0.
INSTANTIATE_TEST_SUITE_P(Indexes, TopPrizeProgressionTest,
                         ::testing::Values(ProgressionCase{kNothingStored, 0, 1}, ProgressionCase{1, 1, 2},
                                           ProgressionCase{2, 2, 0}, ProgressionCase{7, 1, 2},
                                           ProgressionCase{-4, 2, 0}));

TEST_F(RewardSettingsTest, TheSingleChestOffersItsItemsInTurnAndTheDefaultForAnOwnedOne) {
  OneChestSettings settings;
  settings._defaultPrize = Prize("Prizes/Coins_250");
  settings._onePrize = Prizes({"Prizes/Mask_Cucumbers", "Prizes/Blanket_Stripes"});
  EXPECT_EQ(settings.GetPrize(), settings._onePrize[0]);
  EXPECT_EQ(settings.GetPrize(), settings._onePrize[0]) << "only opening moves the offer on";
  settings.UpperPrize();
  EXPECT_EQ(settings.GetPrize(), settings._onePrize[1]);
  settings.UpperPrize();  // after the last item: the first again
  EXPECT_EQ(engine::Prefs::GetInt(OneChestSettings::prizeNum, -1), 0);
  EXPECT_EQ(settings.GetPrize(), settings._onePrize[0]);
  PlayerStatistics::AddUnlocked("Mask_Cucumbers", true);
  // The index still points at the first item; the default takes its place only because that item
  // is now owned.
  EXPECT_EQ(settings.GetPrize(), settings._defaultPrize);
  // Owning an item whose name merely contains the offered one's does not make it owned.
  PlayerStatistics::AddUnlocked("Stripes2", false);
  settings.UpperPrize();
  EXPECT_EQ(settings.GetPrize(), settings._onePrize[1]);
}

TEST_F(RewardSettingsTest, TheWheelUsesTheStoredSetUpAndReturnsToTheFirstAfterTheLast) {
  WheelOfFortuneSettings settings;
  // Each set-up pairs its prizes with the indexes of its top prizes; the second has none, so its
  // list must come back empty.
  settings._wheelSetUps = {{Prizes({"Prizes/Coins_50"}), {0}}, {Prizes({"Prizes/Coins_100"}), {}}};
  // 1 is the last of the two set-ups, so a single UpWheel has to wrap.
  engine::Prefs::SetInt(WheelOfFortuneSettings::WheelTopKey, 1);
  EXPECT_EQ(settings.GetCurWheelSetUp(), settings._wheelSetUps[1].curWheel);
  EXPECT_TRUE(settings.GetTopPrizeIndexes().empty());
  settings.UpWheel();
  EXPECT_EQ(engine::Prefs::GetInt(WheelOfFortuneSettings::WheelTopKey, -1), 0);
  EXPECT_EQ(settings.GetCurWheelSetUp(), settings._wheelSetUps[0].curWheel);
  EXPECT_EQ(settings.GetTopPrizeIndexes(), std::vector<int>{0});
}

TEST_F(RewardSettingsTest, TheWheelFollowsLevels258AndTheSingleChestLevels036) {
  std::set<int> wheel, chest;
  // Ten levels cover three full rounds of three. Collecting them in sets makes an extra level fail
  // as well as a missing one.
  for (int level = 0; level <= 9; ++level) {
    if (WheelOfFortuneSettings::IsShownAfter(level)) wheel.insert(level);
    if (OneChestSettings::IsOfferedAfter(level)) chest.insert(level);
  }
  EXPECT_EQ(wheel, (std::set<int>{2, 5, 8}));
  EXPECT_EQ(chest, (std::set<int>{0, 3, 6, 9}));
}

}  // namespace
