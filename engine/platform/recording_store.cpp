#include "engine/platform/recording_store.h"

namespace engine {
namespace {

// Two defaults each kind: a key of that kind reads the same with both, any other key does not.
constexpr int kIntProbes[] = {0, 1};
constexpr const char* kTextProbes[] = {"", "-"};

}  // namespace

SavedValue RecordingStore::ValueOf(const KeyValueStore& store, const std::string& key) {
  SavedValue v;
  v.key = key;
  if (!store.HasKey(key)) return v;
  if (const int n = store.GetInt(key, kIntProbes[0]); n == store.GetInt(key, kIntProbes[1])) {
    v.kind = SavedValue::Kind::Int;
    v.intValue = n;
  } else if (std::string text = store.GetString(key, kTextProbes[0]); text == store.GetString(key, kTextProbes[1])) {
    v.kind = SavedValue::Kind::Text;
    v.text = std::move(text);
  }
  return v;
}

void RecordingStore::Look(const std::string& key) const {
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

void RecordingStore::SetInt(const std::string& key, int value) {
  known_.insert(key);
  behind_->SetInt(key, value);
}

void RecordingStore::SetString(const std::string& key, const std::string& value) {
  known_.insert(key);
  behind_->SetString(key, value);
}

void RecordingStore::DeleteKey(const std::string& key) {
  known_.insert(key);
  behind_->DeleteKey(key);
}

void RecordingStore::DeleteAll() {
  allWritten_ = true;
  behind_->DeleteAll();
}

}  // namespace engine
