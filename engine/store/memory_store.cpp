// The store in memory, for tests and for runs without a data folder. Same semantics as the SQLite
// store: a key holds either an int or a string, and reading it as the other kind gives the default.
// Commits never fail.
#include <map>
#include <mutex>
#include <variant>

#include "engine/store/store.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  int GetInt(const std::string& key, int defaultValue) const override {
    std::lock_guard lock(mutex_);
    const StoreValue* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
  }

  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    std::lock_guard lock(mutex_);
    const StoreValue* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
  }

  bool HasKey(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    return Find(key) != nullptr;
  }

  StoreValueKind KindOf(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    const StoreValue* value = Find(key);
    if (!value) return StoreValueKind::Missing;
    return std::holds_alternative<int>(*value) ? StoreValueKind::Int : StoreValueKind::String;
  }

  std::string GetAsText(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    const StoreValue* value = Find(key);
    if (!value) return {};
    if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
    return std::get<std::string>(*value);
  }

  Status Commit(const StoreBatch& batch) override {
    std::lock_guard lock(mutex_);
    if (batch.deletesAll()) values_.clear();
    for (const auto& [key, value] : batch.changes()) {
      if (value) {
        values_[key] = *value;
      } else {
        values_.erase(key);
      }
    }
    return Status::Ok();
  }

 private:
  const StoreValue* Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  mutable std::mutex mutex_;
  std::map<std::string, StoreValue> values_;
};

std::shared_ptr<KeyValueStore> MakeMemoryStore() { return std::make_shared<MemoryStore>(); }

}  // namespace engine
