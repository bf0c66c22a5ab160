#pragma once
// The save as a session recorder sees it: every call goes through to the store behind, and the
// first look at a key (a read, or asking whether it exists) before the session wrote it reports
// what the key held then. That is all of the save a replay needs: what the session never looked at
// cannot have changed what it did.
//
// Lifetime: holds the store behind it; reports to the recorder only while it lives.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/session_recording.h"
#include "engine/store/store.h"

namespace engine {

class RecordingStore final : public KeyValueStore {
 public:
  using Report = std::function<void(const SavedValue&)>;
  RecordingStore(std::shared_ptr<KeyValueStore> behind, Report report)
      : behind_(std::move(behind)), report_(std::move(report)) {}

  int GetInt(const std::string& key, int defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  bool HasKey(const std::string& key) const override;
  StoreValueKind KindOf(const std::string& key) const override;
  std::string GetAsText(const std::string& key) const override;
  Status Commit(const StoreBatch& batch) override;
  std::string UnsavedReason() const override { return behind_->UnsavedReason(); }
  Status Retry() override { return behind_->Retry(); }

  // What `key` holds in `store`. A value of a kind the game never writes is kept as its text.
  static SavedValue ValueOf(const KeyValueStore& store, const std::string& key);

 private:
  void Look(const std::string& key) const;

  std::shared_ptr<KeyValueStore> behind_;
  Report report_;
  mutable std::set<std::string> known_;  // looked at or written by this session
  bool allWritten_ = false;              // after DeleteAll every key is the session's own
};

}  // namespace engine
