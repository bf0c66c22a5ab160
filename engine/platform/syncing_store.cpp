/*
 * Wraps a key-value store and calls a hook after writes that succeed. Reads pass straight through,
 * while Commit and Retry go through one helper that decides whether the hook runs. The wrapper
 * keeps no state about the data itself.
 */
#include "engine/platform/syncing_store.h"

#include <utility>

namespace engine {
namespace {

class SyncingStore final : public KeyValueStore {
 public:
  SyncingStore(std::shared_ptr<KeyValueStore> store, std::function<void()> afterCommit)
      : store_(std::move(store)), afterCommit_(std::move(afterCommit)) {}

  int GetInt(const std::string& key, int defaultValue) const override { return store_->GetInt(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return store_->GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) const override { return store_->HasKey(key); }
  StoreValueKind KindOf(const std::string& key) const override { return store_->KindOf(key); }
  std::string GetAsText(const std::string& key) const override { return store_->GetAsText(key); }

  Status Commit(const StoreBatch& batch) override { return Synced(store_->Commit(batch)); }
  std::string UnsavedReason() const override { return store_->UnsavedReason(); }
  // A retry can be what finally gets earlier failed changes to disk, so it must trigger the hook
  // just as a commit does.
  Status Retry() override { return Synced(store_->Retry()); }

 private:
  // The hook runs before the caller gets the status back, and an empty hook is skipped. The
  // store's status is returned unchanged either way.
  Status Synced(Status status) {
    if (status && afterCommit_) afterCommit_();
    return status;
  }

  std::shared_ptr<KeyValueStore> store_;
  std::function<void()> afterCommit_;
};

}  // namespace

std::shared_ptr<KeyValueStore> SyncAfterCommits(std::shared_ptr<KeyValueStore> store,
                                                std::function<void()> afterCommit) {
  return std::make_shared<SyncingStore>(std::move(store), std::move(afterCommit));
}

}  // namespace engine
