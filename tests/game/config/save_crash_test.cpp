// The player's progress against kills: a child process runs a start-up, or an accessory unlock,
// on a real store file and is ended just before each change it makes to the file (every write,
// sync, truncation, deletion and rename); the next start must open the file and find every step
// the design makes as one (the record and its copy; stars, count and item of an unlock) whole or
// not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/static_registry.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/config/save_util.h"
#include "tests/game/config/config_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::KillAtEveryChange;

class SaveCrashTest : public ::testing::Test {
 protected:
  SaveCrashTest() : folder_("save_crash"), file_((folder_.path() / "store.sqlite").string()) {}

  std::shared_ptr<engine::KeyValueStore> Open() {
    auto store = engine::OpenSqliteStore(file_);
    EXPECT_TRUE(store) << store.error();
    return store ? store.value() : nullptr;
  }
  void Clear() {
    for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
  }
  // A store holding `record`, its last-good `copy` and the accessory count.
  void Seed(const PlayerStatistics::Data& record, const PlayerStatistics::Data& copy, int accessory) {
    Clear();
    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Commit(engine::StoreBatch()
                                  .SetString(PlayerStatistics::DataKey, engine::ToJson(record))
                                  .SetString(PlayerStatistics::BackupKey, engine::ToJson(copy))
                                  .SetInt(GameData::Accessories::AccessoryKey, accessory)));
  }
  // What one start of the game writes: the record read (or made) and written back.
  int StartUp() {
    auto store = engine::OpenSqliteStore(file_);
    if (!store) return 1;
    engine::StaticRegistry::ResetAll();
    engine::Prefs::Use(store.value());
    PlayerStatistics::GetData();
    engine::Prefs::Use(nullptr);
    return 0;
  }
  // The record as the next start reads it; fails the test when that start is not clean.
  PlayerStatistics::Data NextStart(long killedAt, int* accessory = nullptr, std::string* copy = nullptr) {
    auto store = Open();
    if (!store) {
      ADD_FAILURE() << "the store does not open after a kill before change " << killedAt;
      return {};
    }
    if (accessory) *accessory = store->GetInt(GameData::Accessories::AccessoryKey);
    EXPECT_FALSE(store->HasKey(PlayerStatistics::UnreadableKey)) << "killed before change " << killedAt;
    if (copy) {
      *copy = store->GetString(PlayerStatistics::BackupKey);
    } else {
      EXPECT_EQ(store->GetString(PlayerStatistics::DataKey), store->GetString(PlayerStatistics::BackupKey))
          << "the record and its copy commit together; killed before change " << killedAt;
    }
    config_test::Session session(store);
    PlayerStatistics::Data data = PlayerStatistics::GetData();
    EXPECT_FALSE(session.world().log().Contains("cannot be read")) << "killed before change " << killedAt;
    return data;
  }

  config_test::ScratchFolder folder_;
  std::string file_;
};

TEST_F(SaveCrashTest, AKillAnywhereInTheFirstStartLeavesAStoreTheNextStartTakes) {
  const int changes = KillAtEveryChange([&] { Clear(); }, [&] { return StartUp(); },
                                        [&](long n) { EXPECT_EQ(NextStart(n), PlayerStatistics::Data{}); });
  EXPECT_GT(changes, 5);
}

// An older version wrote the copy only at start, so it can lag behind the record: this start
// brings it up to date, and a kill must leave the record as it was.
TEST_F(SaveCrashTest, AKillAnywhereInAStartKeepsTheProgress) {
  PlayerStatistics::Data played;
  played.level = 7;
  played.money = 420;
  played.totalStars = 5;
  played._unlockedAccessories = PlayerStatistics::UnlockedAccessories{"Accessory_Cap "};
  PlayerStatistics::Data atStart = played;
  atStart.level = 5;
  const int changes = KillAtEveryChange([&] { Seed(played, atStart, 1); }, [&] { return StartUp(); },
                                        [&](long n) {
                                          std::string copy;
                                          EXPECT_EQ(NextStart(n, nullptr, &copy), played);
                                          EXPECT_TRUE(copy == engine::ToJson(played) || copy == engine::ToJson(atStart))
                                              << copy;
                                        });
  EXPECT_GT(changes, 1);
}

TEST_F(SaveCrashTest, AKillAnywhereInAnUnlockLeavesItWholeOrNotBegun) {
  GameData::Accessories::Accesory target;
  {
    testing_support::TestWorld world;  // the shipped GameData, whose accessory list the unlock reads
    target = *GameData::GetAccessories().GetCurAccessory();  // with "accessory" 0: the second entry
  }
  PlayerStatistics::Data before;
  before.level = 4;
  before.totalStars = target.starsToUnlock + 2;
  const auto unlock = [&] {
    auto store = engine::OpenSqliteStore(file_);
    if (!store) return 1;
    engine::StaticRegistry::ResetAll();
    engine::Resources::SetRoot(BARBER_ASSETS_DIR);
    engine::Prefs::Use(store.value());
    GameData::GetAccessories().NextAccessory();
    engine::Prefs::Use(nullptr);
    return 0;
  };
  const int changes = KillAtEveryChange(
      [&] { Seed(before, before, 0); }, unlock,
      [&](long n) {
        int count = -1;
        const PlayerStatistics::Data data = NextStart(n, &count);
        const bool notBegun = data == before && count == 0;
        const bool whole = data.totalStars == 2 && count == 1 && data._unlockedAccessories &&
                           data._unlockedAccessories->Opened == target.accessoryObject.name + "$ ";
        EXPECT_TRUE(notBegun || whole) << "killed before change " << n << ": stars " << data.totalStars
                                       << ", accessory " << count << ", unlocked \""
                                       << (data._unlockedAccessories ? data._unlockedAccessories->Opened : "") << "\"";
      });
  EXPECT_GT(changes, 1);
  // The run that was not killed unlocked it.
  EXPECT_EQ(NextStart(0).totalStars, 2);
}

TEST_F(SaveCrashTest, AnUnlockOnAFullDiskPlaysOnAndIsSavedWholeOnceThereIsRoom) {
  using engine::store_detail::FaultPlan;
  PlayerStatistics::Data before;
  before.totalStars = 100;
  Seed(before, before, 0);
  auto store = Open();
  ASSERT_TRUE(store);
  config_test::Session session(store);
  const auto target = *GameData::GetAccessories().GetCurAccessory();
  PlayerStatistics::GetData();

  engine::store_detail::SetFaultPlan({FaultPlan::Kind::DiskFull, 1});
  GameData::GetAccessories().NextAccessory();
  EXPECT_EQ(PlayerStatistics::TotalStars(), 100 - target.starsToUnlock) << "the game goes on with the unlock";
  EXPECT_EQ(engine::Prefs::GetInt(GameData::Accessories::AccessoryKey), 1);
  EXPECT_EQ(engine::Prefs::UnsavedReason(), "the disk is full");
  engine::store_detail::SetFaultPlan({});
  {
    auto onDisk = Open();  // what a kill now would leave: the state before the unlock
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->GetString(PlayerStatistics::DataKey), engine::ToJson(before));
    EXPECT_EQ(onDisk->GetInt(GameData::Accessories::AccessoryKey), 0);
  }
  EXPECT_TRUE(engine::Prefs::Retry());
  EXPECT_EQ(engine::Prefs::UnsavedReason(), "");
  auto onDisk = Open();
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->GetString(PlayerStatistics::DataKey), engine::ToJson(PlayerStatistics::GetData()));
  EXPECT_EQ(onDisk->GetInt(GameData::Accessories::AccessoryKey), 1);
}

}  // namespace
