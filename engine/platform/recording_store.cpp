/*
 * Passes store calls through to the store behind and reports a key's value the first time it is
 * looked at. Reads go through Look before they are forwarded; Commit marks its keys as known, so
 * later reads of them report nothing.
 */
#include "engine/platform/recording_store.h"

namespace engine {
SavedValue RecordingStore::ValueOf(const KeyValueStore& store, const std::string& key) {
  SavedValue v;
  v.key = key;
  // A missing key keeps the default kind, so its absence is reported too.
  switch (store.KindOf(key)) {
    case StoreValueKind::Missing:
      break;
    case StoreValueKind::Int:
      v.kind = SavedValue::Kind::Int;
      v.intValue = store.GetInt(key);
      break;
    case StoreValueKind::String:
    case StoreValueKind::Other:
      v.kind = SavedValue::Kind::Text;
      v.text = store.GetAsText(key);
      break;
  }
  return v;
}

void RecordingStore::Look(const std::string& key) const {
  // insert fails for a known key, so one lookup both tests and marks it.
  if (allWritten_ || !known_.insert(key).second) return;
  if (report_) report_(ValueOf(*behind_, key));
}

int RecordingStore::GetInt(const std::string& key, int defaultValue) const {
  Look(key);
  return behind_->GetInt(key, defaultValue);
}

std::string RecordingStore::GetString(const std::string& key, const std::string& defaultValue) const {
  Look(key);
  return behind_->GetString(key, defaultValue);
}

bool RecordingStore::HasKey(const std::string& key) const {
  Look(key);
  return behind_->HasKey(key);
}

StoreValueKind RecordingStore::KindOf(const std::string& key) const {
  Look(key);
  return behind_->KindOf(key);
}

std::string RecordingStore::GetAsText(const std::string& key) const {
  Look(key);
  return behind_->GetAsText(key);
}

Status RecordingStore::Commit(const StoreBatch& batch) {
  // From here on, every key's content stems from the session, even keys never seen.
  if (batch.deletesAll()) allWritten_ = true;
  for (const auto& [key, value] : batch.changes()) known_.insert(key);
  return behind_->Commit(batch);
}

}  // namespace engine
