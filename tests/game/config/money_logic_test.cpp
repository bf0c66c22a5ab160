// Pay-outs of a level and charging of purchases.
#include <gtest/gtest.h>

#include "game/config/money_logic.h"
#include "game/config/player_statistics.h"
#include "tests/support/test_world.h"

namespace {

// Checks how stakes, stars and the level turn into pay-outs, and how purchases are charged. SetUp
// subscribes to MoneyUpdated before the test body runs, so reports_ gathers the amount and
// position of each announced change in order. Tests then compare three views of one call: the
// returned sum, the balance and the report. The fixture is built anew for each test, so balances
// and reports do not carry over.
class MoneyLogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerStatistics::MoneyUpdated.Add(engine::EventKey{this, "money"}, [this](int amount, glm::vec3 position) {
      reports_.push_back({amount, position});
    });
  }
  struct Report {
    int amount;
    glm::vec3 position;
  };
  testing_support::TestWorld world_;
  std::vector<Report> reports_;
};

TEST_F(MoneyLogicTest, NewPlayersFirstLevelPaysExactly150WhileTheAdPayOutStillAppliesTheMultiplier) {
  // At level 0 stake and stars are both ignored: even three stars on a stake of 40 would otherwise
  // pay only 40.
  for (int stars = 0; stars <= 3; ++stars) EXPECT_EQ(MoneyLogic::findRaisedSumm(40, stars), 150);
  EXPECT_EQ(MoneyLogic::AddMoney(40, 1, {5, 6, 7}), 150);
  EXPECT_EQ(MoneyLogic::AddAdMoney(300, 1, {0, 0, 0}), 150);  // 0.5 x 300, no first-level rule
  EXPECT_EQ(MoneyLogic::AddAdMoney(100, 3, {0, 0, 0}), 100);
  // 150 + 150 + 100: both kinds of pay-out go to one balance, while LastEarned holds just the
  // latest.
  EXPECT_EQ(PlayerStatistics::Money(), 400);
  EXPECT_EQ(PlayerStatistics::LastEarned(), 100);
  ASSERT_EQ(reports_.size(), 3u);
  EXPECT_EQ(reports_[0].amount, 150);
  EXPECT_EQ(reports_[0].position, glm::vec3(5, 6, 7));
}

TEST_F(MoneyLogicTest, LaterLevelsPayTheStarShareOfTheStakeTruncated) {
  PlayerStatistics::Level(1);
  struct Case {
    int stake, stars, paid;
  };
  // The shares are 1, 0.75, 0.5 and 0.25, and fractions are dropped: 7 x 0.5 = 3.5 pays 3, 7 x
  // 0.25 = 1.75 pays 1.
  for (Case c : {Case{100, 3, 100}, {100, 2, 75}, {100, 1, 50}, {100, 0, 25}, {7, 1, 3}, {7, 0, 1}}) {
    EXPECT_EQ(MoneyLogic::findRaisedSumm(c.stake, c.stars), c.paid) << c.stake << " at " << c.stars;
    EXPECT_EQ(MoneyLogic::AddMoney(c.stake, c.stars, {}), c.paid);
    EXPECT_EQ(PlayerStatistics::LastEarned(), c.paid);
  }
}

TEST_F(MoneyLogicTest, StarsOutsideZeroToThreeAreClampedInsteadOfReadingPastTheTable) {
  PlayerStatistics::Level(1);
  EXPECT_EQ(MoneyLogic::findRaisedSumm(100, 5), 100);
  EXPECT_EQ(MoneyLogic::findRaisedSumm(100, -1), 25);
}

TEST_F(MoneyLogicTest, RemovingMoreThanTheBalanceLeavesZeroAndReportsTheWholeAmount) {
  MoneyLogic::AddForwardMoney(30, {});
  PlayerStatistics::RemoveMoney(50);
  EXPECT_EQ(PlayerStatistics::Money(), 0);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[1].amount, -50);
  EXPECT_EQ(reports_[1].position, glm::vec3(0.0f));
}

TEST_F(MoneyLogicTest, PurchaseFailsWithoutChangeWhenTheBalanceIsShort) {
  MoneyLogic::AddForwardMoney(30, {});
  EXPECT_FALSE(MoneyLogic::SubstractMoney(31));
  // A negative price is refused too; subtracting it would add money.
  EXPECT_FALSE(MoneyLogic::SubstractMoney(-10));
  EXPECT_EQ(PlayerStatistics::Money(), 30);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_TRUE(MoneyLogic::SubstractMoney(30));
  EXPECT_EQ(PlayerStatistics::Money(), 0);
}

}  // namespace
