// The chest room as it is built for the result window: touching chests with and without keys,
// the visit's top prize and its progression, and what the player gets.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/chest_prizes_settings.h"
#include "game/rewards/reward_settings.h"
#include "game/scenes/chest_room_screen.h"
#include "game/scenes/cosmetic_templates.h"
#include "game/scenes/ui_content.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using reward_test::Prize;
using reward_test::ScreenPoint;

class ChestRoomTest : public ::testing::Test {
 protected:
  ChestRoomTest() {
    cosmetic_templates::RegisterCosmeticTemplates();
    {
      engine::BuildScope build;  // as a scene builder builds it: the lifecycle runs once it is made
      engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
      canvas_ = scenes::CreateScreenCanvas("Windows", 0);
      room_ = scenes::BuildChestRoom(canvas_->transform(), nullptr);
    }
    world_.Step();
    for (Chest* chest : engine::FindObjectsOfType<Chest>()) chests_.emplace_back(chest);
  }

  ChestManager& manager() { return *room_.manager; }
  void Enter() {
    room_.root->SetActive(true);
    world_.Step();
  }
  void Leave() {
    room_.root->SetActive(false);
    world_.Step();
  }
  // A touch as a finger gives it: at the chest's picture on the screen.
  void TapChest(int index) {
    const engine::GameObject* picture = chests_[index]->_chestObject->transform()->parent()->gameObject();
    world_.input().Press(ScreenPoint(*picture));
    world_.input().Release();
    world_.Step(2);
  }
  // Touches the chests in order with a key ready for each; the prizes they were given.
  std::vector<std::shared_ptr<IPrize>> TouchAllWithKeys() {
    std::vector<std::shared_ptr<IPrize>> given;
    for (auto& chest : chests_) {
      PlayerStatistics::Keys(PlayerStatistics::MaxKeys);
      manager().Touch(*chest);
      given.push_back(chest->prize());
    }
    return given;
  }
  int Opened() const {
    int count = 0;
    for (const auto& chest : chests_) count += chest->opened;
    return count;
  }

  testing_support::TestWorld world_;
  engine::Canvas* canvas_ = nullptr;
  scenes::ChestRoomParts room_;
  std::vector<engine::Ref<Chest>> chests_;
};

TEST_F(ChestRoomTest, NineChestsEachOpenedByTouchForOneKeyDeliverTheirPrizes) {
  ASSERT_EQ(chests_.size(), static_cast<size_t>(scenes::kChestRoomChests));
  PlayerStatistics::Level(4);
  PlayerStatistics::Keys(3);
  Enter();
  TapChest(0);
  TapChest(4);
  TapChest(8);
  EXPECT_EQ(Opened(), 3);
  EXPECT_EQ(PlayerStatistics::Keys(), 0);
  EXPECT_FALSE(chests_[0]->delivered()) << "the prize comes once the chest has opened";
  world_.StepSeconds(chests_[0]->GetDuration() + 0.1f);
  int paid = 0;
  for (int i : {0, 4, 8}) {
    EXPECT_TRUE(chests_[i]->delivered());
    EXPECT_FALSE(chests_[i]->_chestObject->activeSelf());
    EXPECT_TRUE(chests_[i]->_prizeHolder->activeSelf());
    paid += chests_[i]->prize()->moneyValue;  // the first four are regular prizes: money
  }
  EXPECT_EQ(PlayerStatistics::Money(), paid);
  EXPECT_TRUE(world_.NoErrors());
}

// Over many visits: the first four chests always hold regular prizes, the top prize comes by the
// eighth, once, and the progression moves on by one each visit.
TEST_F(ChestRoomTest, TheTopPrizeComesOncePerVisitAfterTheFourthAndByTheEighthChest) {
  const auto settings = reward_settings::ChestPrizes();
  const int tops = static_cast<int>(settings->TopPrizes.size());
  std::vector<int> topAt(scenes::kChestRoomChests, 0);
  constexpr int kVisits = 200;
  for (int visit = 0; visit < kVisits; ++visit) {
    engine::Random::InitState(static_cast<uint32_t>(visit));
    const auto expected = settings->TopPrizes[visit % tops];
    Enter();
    ASSERT_EQ(manager()._topPrizeForRound, expected) << "visit " << visit;
    const auto given = TouchAllWithKeys();
    int found = 0;
    for (int i = 0; i < scenes::kChestRoomChests; ++i)
      if (given[i] == expected) {
        ++found;
        ++topAt[i];
      }
    ASSERT_EQ(found, 1) << "visit " << visit;
    EXPECT_EQ(engine::Prefs::GetInt(ChestPrizesSettings::TopPrizeKey, -1), (visit + 1) % tops);
    Leave();
  }
  for (int i = 0; i < ChestManager::kRegularOnlyBelow; ++i) EXPECT_EQ(topAt[i], 0) << "chest " << i;
  EXPECT_EQ(topAt[8], 0) << "the eighth assignment at the latest";
  // The chances 1/4, 1/3, 1/2 and then the rest: a quarter of the visits each, about 50 of 200.
  for (int i = 4; i < 8; ++i) {
    EXPECT_GT(topAt[i], 28) << "chest " << i;
    EXPECT_LT(topAt[i], 75) << "chest " << i;
  }
}

TEST_F(ChestRoomTest, AStoredTopPrizeIndexIsTheVisitsTopPrizeAndAnOwnedOneIsReplaced) {
  const auto settings = reward_settings::ChestPrizes();
  const int last = static_cast<int>(settings->TopPrizes.size()) - 1;
  engine::Prefs::SetInt(ChestPrizesSettings::TopPrizeKey, last);  // from an earlier run
  PlayerStatistics::AddUnlocked(settings->TopPrizes[last]->GetName(), false);
  Enter();
  EXPECT_EQ(manager()._topPrizeForRound, manager()._defaultPrize) << "owned: the default prize stands in";
  ASSERT_TRUE(manager()._defaultPrize);
  EXPECT_FALSE(manager()._defaultPrize->HasItem());
  auto* shown = manager()._topPrize.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->sprite->texture(), manager()._defaultPrize->Sprite()->texture());
  TouchAllWithKeys();
  EXPECT_EQ(engine::Prefs::GetInt(ChestPrizesSettings::TopPrizeKey, -1), 0) << "after the last, the first";
  Leave();
  Enter();
  EXPECT_EQ(manager()._topPrizeForRound, settings->TopPrizes[0]);
}

TEST_F(ChestRoomTest, AChestTouchedWithoutAKeyWaitsForKeysAndThenOpensOnce) {
  PlayerStatistics::Keys(0);
  Enter();
  TapChest(2);
  EXPECT_FALSE(chests_[2]->opened);
  EXPECT_TRUE(chests_[2]->prize()) << "a prize is given even without a key";
  EXPECT_TRUE(manager()._routine) << "it waits for keys";
  TapChest(5);  // another chest: a prize, but the wait stays with the first
  EXPECT_EQ(manager()._openedChestCount, 2);
  world_.Step(10);
  EXPECT_EQ(Opened(), 0);

  PlayerStatistics::AddKey();
  PlayerStatistics::AddKey();
  world_.Step(2);
  EXPECT_TRUE(chests_[2]->opened) << "the first chest touched opens when keys come";
  EXPECT_FALSE(chests_[5]->opened);
  EXPECT_EQ(PlayerStatistics::Keys(), 1);
  EXPECT_FALSE(manager()._routine);
}

TEST_F(ChestRoomTest, AWaitingChestOpenedByHandWhenTheKeysComeIsNotOpenedAgain) {
  PlayerStatistics::Keys(0);
  Enter();
  manager().Touch(*chests_[1]);
  PlayerStatistics::Keys(3);
  manager().Touch(*chests_[1]);  // in the same frame as the keys, before the wait looks
  world_.Step(3);
  EXPECT_EQ(PlayerStatistics::Keys(), 2) << "one key for one chest";
  world_.StepSeconds(chests_[1]->GetDuration() + 0.1f);
  EXPECT_TRUE(chests_[1]->delivered());
}

TEST_F(ChestRoomTest, ATopPrizeGivenToAChestThatNeverOpensIsLostAndTheNextVisitShowsTheNext) {
  const auto settings = reward_settings::ChestPrizes();
  Enter();
  // Seven chests with keys; the eighth, without, is given the top prize if it is still due.
  int given = -1;
  for (int i = 0; i < 7 && given < 0; ++i) {
    PlayerStatistics::Keys(1);
    manager().Touch(*chests_[i]);
    if (chests_[i]->prize() == settings->TopPrizes[0]) given = i;
  }
  PlayerStatistics::Keys(0);
  if (given < 0) {
    manager().Touch(*chests_[7]);
    ASSERT_EQ(chests_[7]->prize(), settings->TopPrizes[0]);
    EXPECT_FALSE(chests_[7]->opened);
  }
  Leave();
  EXPECT_FALSE(manager()._routine) << "leaving forgets the wait";
  Enter();
  EXPECT_EQ(manager()._topPrizeForRound, settings->TopPrizes[1]);
  for (const auto& chest : chests_) EXPECT_FALSE(chest->opened) << "a new visit closes every chest";
}

TEST_F(ChestRoomTest, TouchingAnOpenChestOrThroughAnotherElementDoesNothing) {
  PlayerStatistics::Keys(3);
  Enter();
  TapChest(3);
  const auto prize = chests_[3]->prize();
  TapChest(3);  // opening
  world_.StepSeconds(chests_[3]->GetDuration() + 0.1f);
  TapChest(3);  // open
  EXPECT_EQ(chests_[3]->prize(), prize);
  EXPECT_EQ(PlayerStatistics::Keys(), 2);
  EXPECT_EQ(manager()._openedChestCount, 1);

  // Something over the room (an ad, a notice) takes the press: no chest under it is touched.
  engine::Canvas* over = scenes::CreateScreenCanvas("Over", 5);
  scenes::CreateFullScreenPanel("Cover", over->transform(), engine::Color::clear())
      ->GetComponent<engine::Image>()
      ->raycastTarget = true;
  world_.Step();
  TapChest(6);
  EXPECT_FALSE(chests_[6]->opened);
  EXPECT_EQ(PlayerStatistics::Keys(), 2);
}

TEST_F(ChestRoomTest, ATouchIsOneCommitWhetherOrNotTheTopPrizeMovesOn) {
  auto counting = std::make_shared<reward_test::CountingStore>();
  engine::Prefs::Use(counting);
  PlayerStatistics::GetData();
  Enter();
  for (auto& chest : chests_) {
    PlayerStatistics::Keys(1);
    const int before = counting->commits;
    manager().Touch(*chest);
    EXPECT_EQ(counting->commits - before, 1);
  }
  EXPECT_NE(engine::Prefs::GetInt(ChestPrizesSettings::TopPrizeKey, 0), 0) << "the top prize moved on in one of them";
}

}  // namespace
