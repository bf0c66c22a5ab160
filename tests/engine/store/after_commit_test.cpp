#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using store_tests::TempFolder;

// The browser build copies the data folder to persistent storage from this hook, so a write that
// does not call it would be lost at the next page load, and reads that call it would flood the copy.
TEST(SqliteStoreAfterCommit, RunsOncePerCommittedWriteAndNeverForReads) {
  TempFolder folder;
  int commits = 0;
  auto opened = engine::OpenSqliteStore(folder.File("prefs.db"), [&commits] { ++commits; });
  ASSERT_TRUE(opened) << opened.error();
  engine::KeyValueStore& store = *opened.value();
  EXPECT_EQ(commits, 0) << "creating the file is not a write of the player's";

  const std::vector<std::pair<const char*, std::function<void()>>> writes = {
      {"SetInt", [&] { store.SetInt("level", 3); }},
      {"SetString", [&] { store.SetString("name", "Ann"); }},
      {"SetInt over a string", [&] { store.SetInt("name", 1); }},
      {"DeleteKey", [&] { store.DeleteKey("level"); }},
      {"DeleteKey of a missing key", [&] { store.DeleteKey("never"); }},
      {"DeleteAll", [&] { store.DeleteAll(); }},
  };
  for (const auto& [name, write] : writes) {
    const int before = commits;
    write();
    EXPECT_EQ(commits, before + 1) << name;
  }

  const int afterWrites = commits;
  (void)store.GetInt("level");
  (void)store.GetString("name");
  (void)store.HasKey("name");
  EXPECT_EQ(commits, afterWrites);
}

TEST(SqliteStoreAfterCommit, TheHookSeesTheValueAlreadyInTheFile) {
  // What the hook copies must include the write it was called for.
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  int seen = -1;
  auto opened = engine::OpenSqliteStore(path, [&] {
    auto reader = engine::OpenSqliteStore(path);
    ASSERT_TRUE(reader) << reader.error();
    seen = reader.value()->GetInt("coins", -1);
  });
  ASSERT_TRUE(opened) << opened.error();
  opened.value()->SetInt("coins", 250);
  EXPECT_EQ(seen, 250);
}

}  // namespace
