// The store in memory, for tests and for runs without a data folder. Same semantics as the SQLite
// store: a key holds either an int or a string, and reading it as the other kind gives the default.
#include <map>
#include <mutex>
#include <variant>

#include "engine/store/store.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  int GetInt(const std::string& key, int defaultValue) const override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
  }

  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
  }

  void SetInt(const std::string& key, int value) override {
    std::lock_guard lock(mutex_);
    values_[key] = value;
  }

  void SetString(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    values_[key] = value;
  }

  bool HasKey(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
  }

  void DeleteKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    values_.erase(key);
  }

  void DeleteAll() override {
    std::lock_guard lock(mutex_);
    values_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::variant<int, std::string>> values_;
};

std::shared_ptr<KeyValueStore> MakeMemoryStore() { return std::make_shared<MemoryStore>(); }

}  // namespace engine
