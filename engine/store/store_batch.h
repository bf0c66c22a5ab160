#pragma once
// A batch of store changes that commit together: all of them or none (engine/store/store.h).
//
// The batch keeps the final effect per key, as if its changes ran in the order they were added:
// the last change of a key wins, and DeleteAll removes every key of the store and every change
// added before it, so later changes apply to an empty store.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// A stored value: a key holds either an int or a string.
using StoreValue = std::variant<int, std::string>;

class StoreBatch {
 public:
  StoreBatch& SetInt(const std::string& key, int value);
  StoreBatch& SetString(const std::string& key, std::string value);
  StoreBatch& DeleteKey(const std::string& key);
  StoreBatch& DeleteAll();
  // Appends the changes of a later batch, as if they had been added here one by one.
  StoreBatch& Merge(const StoreBatch& later);

  bool empty() const { return !deletesAll_ && changes_.empty(); }
  // True when the store is emptied first; changes() then apply to the empty store.
  bool deletesAll() const { return deletesAll_; }
  // Key -> its new value, or nullopt when the key is deleted.
  const std::map<std::string, std::optional<StoreValue>>& changes() const { return changes_; }
  // Comma-separated quoted keys, for messages: "'a', 'b'" (or "every key").
  std::string DescribeKeys() const;

  // What reading `key` gives once the batch is applied: decided when the batch sets or deletes
  // it (value null for a deletion); undecided when the store's own value still shows.
  struct Effect {
    bool decided = false;
    const StoreValue* value = nullptr;
  };
  Effect EffectOn(const std::string& key) const;

 private:
  bool deletesAll_ = false;
  std::map<std::string, std::optional<StoreValue>> changes_;
};

}  // namespace engine
