/*
 * Plays one won level through on the framework's test spine and checks that the seated customer
 * goes with its level, that closing the result raises the level number to 1, and that the next
 * level seats exactly one customer.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/mechanics/character.h"
#include "game/mechanics/hair_composers.h"
#include "game/scenes/character_template.h"
#include "tests/game/framework/spine_fixture.h"
#include "tests/support/test_world.h"

namespace {

class LevelCustomerTest : public ::testing::Test {
 protected:
  LevelCustomerTest() {
    character_template::RegisterCharacterTemplates();
    RegisterHairComposers();
  }
  testing_support::TestWorld world;
};

TEST_F(LevelCustomerTest, EachLevelSeatsItsCustomerWhoLeavesWhenTheLevelEnds) {
  framework_test::Spine s = framework_test::BuildSpine();
  world.Step();
  auto customers = engine::FindObjectsOfType<Character>();
  ASSERT_EQ(customers.size(), 1u);
  // The Ref turns false once its object is destroyed, so it can be asked after the level has
  // ended, when the raw pointer in customers must not be touched.
  engine::Ref<Character> first(customers[0]);
  EXPECT_EQ(Character::curPixelsToCut, GameData::GetSettings().levels().GetLevelSettings(0)->HeadData.numOfPixels);

  s.menu->Hide();
  s.WinLevel();
  world.Step(2);
  EXPECT_FALSE(first) << "the customer leaves with the level";
  s.CloseResult();  // the next level starts with a new customer
  world.Step(3);
  EXPECT_EQ(PlayerStatistics::Level(), 1);
  EXPECT_EQ(engine::FindObjectsOfType<Character>().size(), 1u);
}

}  // namespace
