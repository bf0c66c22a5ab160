// The store against kills and full disks: a child process is ended just before each change it
// makes to the store's files (every write, sync, truncation, deletion and rename), and the next
// open must find the file usable and every batch whole or absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/store/fault_injection.h"
#include "engine/store/sqlite_connection.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using engine::store_detail::FaultPlan;
using store_tests::TempFolder;
using testing_support::KillAtEveryChange;

// A failed open is recorded as a test failure and returned as null, so the caller has to check
// before using the store.
std::shared_ptr<engine::KeyValueStore> OpenOrFail(const std::string& path) {
  auto opened = engine::OpenSqliteStore(path);
  EXPECT_TRUE(opened) << opened.error();
  return opened ? opened.value() : nullptr;
}

// Files beside the store other than the store and SQLite's own companions.
std::vector<std::string> StrayFiles(const TempFolder& folder) {
  // Collects the names instead of asserting, so a failure lists exactly which temporary files were
  // left behind.
  std::vector<std::string> stray;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "prefs.db" && name != "prefs.db-wal" && name != "prefs.db-shm") stray.push_back(name);
  }
  return stray;
}

// Removes the companions together with the store, because a log or journal left from one round
// would be applied to the next round's file. The folder itself stays.
void Empty(const TempFolder& folder) {
  for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
}

TEST(StoreCrash, AKillAtAnyChangeOfTheFirstOpenLeavesAFileTheNextOpenTakes) {
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  // The three functions are the preparation, the work done in the child that gets killed, and the
  // check in the parent, which receives the number of the change the kill came before.
  const int changes = KillAtEveryChange([&] { Empty(folder); },
                                        [&] {
                                          auto opened = engine::OpenSqliteStore(path);
                                          if (!opened) return 1;
                                          // Separate exit codes tell a failed open from a failed
                                          // write.
                                          return opened.value()->SetInt("level", 1) ? 0 : 2;
                                        },
                                        [&](long n) {
                                          auto store = OpenOrFail(path);
                                          ASSERT_TRUE(store) << "killed before change " << n;
                                          const int level = store->GetInt("level", -1);
                                          // Reading -1 means the kill came before the value was
                                          // committed, and 1 means it came after. Any other number
                                          // would be a torn write.
                                          EXPECT_TRUE(level == -1 || level == 1) << level;
                                          EXPECT_TRUE(store->SetInt("after", n)) << "killed before change " << n;
                                          // The store is closed before the folder is listed, so
                                          // files it uses only while open are not taken for
                                          // strays.
                                          store.reset();
                                          EXPECT_EQ(StrayFiles(folder), std::vector<std::string>{})
                                              << "killed before change " << n;
                                        });
  // Guards against an empty pass: if hardly any changes were seen, the checks above would have
  // proved little.
  EXPECT_GT(changes, 5);
}

TEST(StoreCrash, AKillAtAnyChangeOfABatchLeavesAllOfItOrNoneOfIt) {
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  auto prepare = [&] {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    // Puts the old state back whatever the last kill left, including a batch that was fully
    // committed. Deleting a missing key is harmless.
    ASSERT_TRUE(store->Commit(engine::StoreBatch().SetInt("stars", 9).SetInt("accessory", 0).DeleteKey("unlocked")));
  };
  auto unlock = [&] {
    auto opened = engine::OpenSqliteStore(path);
    if (!opened) return 1;
    // Differs from the prepared state in all three keys, so every mixture of old and new can be
    // recognised.
    auto batch = engine::StoreBatch().SetInt("stars", 2).SetInt("accessory", 1).SetString("unlocked", "Cap$ ");
    return opened.value()->Commit(batch) ? 0 : 2;
  };
  const int changes = KillAtEveryChange(prepare, unlock, [&](long n) {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    // Stars 9, accessory 0 and no unlocked key is the old state; 2, 1 and the string is the new
    // one. Stars 2 with accessory 0 matches neither and fails, as the price would be paid without
    // the item.
    const bool before = store->GetInt("stars") == 9 && store->GetInt("accessory") == 0 && !store->HasKey("unlocked");
    const bool after =
        store->GetInt("stars") == 2 && store->GetInt("accessory") == 1 && store->GetString("unlocked") == "Cap$ ";
    EXPECT_TRUE(before || after) << "killed before change " << n << ": stars " << store->GetInt("stars")
                                 << ", accessory " << store->GetInt("accessory") << ", unlocked '"
                                 << store->GetString("unlocked") << "'";
  });
  EXPECT_GT(changes, 1);
}

// An older version switched a new file to write-ahead logging in place; a kill in that moment
// left a hot journal beside it, which a read-only look cannot get past.
TEST(StoreCrash, TheJournalOfAnInPlaceCreationKilledHalfwayIsRolledBack) {
  using engine::store_detail::Connection;
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  int journalsLeft = 0;
  KillAtEveryChange([&] { Empty(folder); },
                    [&] {
                      // What the older version did: switch the new file to WAL, then lay it out.
                      auto connection = Connection::Open(path, Connection::Mode::ReadWriteCreate);
                      // Each step has its own exit code, so a child that fails by itself shows
                      // where it stopped.
                      if (!connection) return 1;
                      if (!connection->Execute("PRAGMA journal_mode = WAL")) return 2;
                      if (!connection->Execute("PRAGMA synchronous = FULL")) return 3;
                      return engine::store_detail::CreateStoreLayout(*connection) ? 0 : 4;
                    },
                    [&](long n) {
                      // Counted before the open below, which rolls the journal back and removes
                      // it. An empty database file is left out because there would be nothing in
                      // it to roll back.
                      journalsLeft += fs::exists(path + "-journal") && fs::file_size(path) > 0;
                      auto store = OpenOrFail(path);
                      ASSERT_TRUE(store) << "killed before change " << n;
                      EXPECT_TRUE(store->SetInt("level", 1));
                      // A journal still present after a successful write would mean that the
                      // rollback never finished.
                      EXPECT_FALSE(fs::exists(path + "-journal"));
                    });
  EXPECT_GT(journalsLeft, 0) << "no kill left a hot journal: the case is not exercised";
}

TEST(StoreCrash, AFullDiskKeepsTheBatchReadableAndSavesItWhenThereIsRoomAgain) {
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  // Commits a known value before the fault is set, so the file has an old state to compare with.
  ASSERT_TRUE(store->SetInt("stars", 9));

  engine::store_detail::SetFaultPlan({FaultPlan::Kind::DiskFull, 1});
  auto failed = store->Commit(engine::StoreBatch().SetInt("stars", 2).SetString("unlocked", "Cap$ "));
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.error().find("the disk is full"), std::string::npos) << failed.error();
  EXPECT_EQ(store->UnsavedReason(), "the disk is full");
  // Reads must show the kept changes over the older values in the file, where stars is still 9.
  EXPECT_EQ(store->GetInt("stars"), 2) << "the game goes on with what it changed";
  EXPECT_EQ(store->GetString("unlocked"), "Cap$ ");
  EXPECT_FALSE(store->SetInt("level", 3)) << "a later change is kept too";
  // The fault is still in force, so retrying must fail and keep the changes for later.
  EXPECT_FALSE(store->Retry());
  {
    // The fault plan applies to every store in the process, so it is lifted before a second one is
    // opened on the file. The first store keeps its changes until Retry is called.
    engine::store_detail::SetFaultPlan({});
    auto onDisk = OpenOrFail(path);  // what a kill now would leave: none of the kept changes
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->GetInt("stars"), 9);
    EXPECT_FALSE(onDisk->HasKey("unlocked"));
  }
  // Must write the failed batch and the later change of level together, as the values after
  // reopening show.
  EXPECT_TRUE(store->Retry());
  EXPECT_EQ(store->UnsavedReason(), "");
  // Closing the store first makes sure that the values below come from the file and not from the
  // kept changes.
  store.reset();
  auto reopened = OpenOrFail(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("stars"), 2);
  EXPECT_EQ(reopened->GetString("unlocked"), "Cap$ ");
  EXPECT_EQ(reopened->GetInt("level"), 3);
}

TEST(StoreCrash, AFullDiskAtTheFirstOpenIsReportedAndLeavesNoFile) {
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  engine::store_detail::SetFaultPlan({FaultPlan::Kind::DiskFull, 1});
  auto opened = engine::OpenSqliteStore(path);
  // Lifted before the assertions, since a failing ASSERT leaves the test at once and would pass
  // the full disk on to the tests after it.
  engine::store_detail::SetFaultPlan({});
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find("the disk is full"), std::string::npos) << opened.error();
  EXPECT_NE(opened.error().find("Free some disk space"), std::string::npos) << opened.error();
  // A full disk is no reason to give up a save, so the message must not suggest moving the file.
  EXPECT_EQ(opened.error().find("move it away"), std::string::npos) << opened.error();
  // A half-made file left here would get in the way of the next start.
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(OpenOrFail(path)) << "and the next start creates it";
}

}  // namespace
