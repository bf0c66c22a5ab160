// The store wrapper whose hook copies the data folder after every change that reached the disk.
#include "engine/platform/syncing_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::KeyValueStore;
using engine::Status;
using engine::StoreBatch;

// A store whose commits fail until told otherwise, as one on a full disk does.
class FailingStore final : public KeyValueStore {
 public:
  bool failing = true;
  int GetInt(const std::string&, int defaultValue) const override { return defaultValue; }
  std::string GetString(const std::string&, const std::string& defaultValue) const override { return defaultValue; }
  bool HasKey(const std::string&) const override { return false; }
  engine::StoreValueKind KindOf(const std::string&) const override { return engine::StoreValueKind::Missing; }
  std::string GetAsText(const std::string&) const override { return {}; }
  Status Commit(const StoreBatch&) override { return failing ? Status::Fail("the disk is full") : Status::Ok(); }
  std::string UnsavedReason() const override { return failing ? "the disk is full" : ""; }
  Status Retry() override { return Commit(StoreBatch()); }
};

// A change on disk that is not copied is lost at the next page load; copies after reads would
// only slow the game down.
TEST(SyncingStore, EveryCommittedChangeIsFollowedByOneCopyAndReadsByNone) {
  int copies = 0;
  auto store = engine::SyncAfterCommits(engine::MakeMemoryStore(), [&copies] { ++copies; });
  const std::vector<std::pair<const char*, std::function<Status()>>> writes = {
      {"SetInt", [&] { return store->SetInt("level", 3); }},
      {"SetString", [&] { return store->SetString("name", "Ann"); }},
      {"a batch of two keys", [&] { return store->Commit(StoreBatch().SetInt("a", 1).SetInt("b", 2)); }},
      {"DeleteKey", [&] { return store->DeleteKey("level"); }},
      {"DeleteAll", [&] { return store->DeleteAll(); }},
  };
  for (const auto& [name, write] : writes) {
    const int before = copies;
    EXPECT_TRUE(write()) << name;
    EXPECT_EQ(copies, before + 1) << name;
  }
  store->SetString("name", "Bo");
  const int afterWrites = copies;
  EXPECT_EQ(store->GetString("name"), "Bo") << "reads go to the wrapped store";
  (void)store->GetInt("a");
  (void)store->HasKey("name");
  (void)store->GetAsText("name");
  EXPECT_EQ(copies, afterWrites);
}

TEST(SyncingStore, AFailedCommitIsNotCopiedAndItsRetryIsOnceItSucceeds) {
  int copies = 0;
  auto failing = std::make_shared<FailingStore>();
  auto store = engine::SyncAfterCommits(failing, [&copies] { ++copies; });

  Status status = store->SetInt("level", 3);
  EXPECT_FALSE(status);
  EXPECT_EQ(status.error(), "the disk is full") << "the wrapped store's message is passed on";
  EXPECT_EQ(store->UnsavedReason(), "the disk is full");
  EXPECT_FALSE(store->Retry());
  EXPECT_EQ(copies, 0);

  failing->failing = false;
  EXPECT_TRUE(store->Retry());
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(store->UnsavedReason(), "");
}

}  // namespace
