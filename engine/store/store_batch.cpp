/*
 * Folds changes into one entry per key, so a later change replaces an earlier one, and answers
 * what a key reads as afterwards.
 */
#include "engine/store/store_batch.h"

namespace engine {

StoreBatch& StoreBatch::SetInt(const std::string& key, int value) {
  changes_[key] = StoreValue(value);
  return *this;
}

StoreBatch& StoreBatch::SetString(const std::string& key, std::string value) {
  changes_[key] = StoreValue(std::move(value));
  return *this;
}

StoreBatch& StoreBatch::DeleteKey(const std::string& key) {
  changes_[key] = std::nullopt;
  return *this;
}

StoreBatch& StoreBatch::DeleteAll() {
  deletesAll_ = true;
  changes_.clear();
  return *this;
}

StoreBatch& StoreBatch::Merge(const StoreBatch& later) {
  // Must run before the loop: DeleteAll clears the map, which would take the later batch's own
  // changes with it.
  if (later.deletesAll_) DeleteAll();
  for (const auto& [key, value] : later.changes_) changes_[key] = value;
  return *this;
}

std::string StoreBatch::DescribeKeys() const {
  std::string keys = deletesAll_ ? "every key" : "";
  for (const auto& change : changes_) keys += (keys.empty() ? "'" : ", '") + change.first + "'";
  return keys;
}

StoreBatch::Effect StoreBatch::EffectOn(const std::string& key) const {
  auto it = changes_.find(key);
  // Without an entry, a batch that deletes all still decides the key, as missing.
  if (it == changes_.end()) return {deletesAll_, nullptr};
  return {true, it->second ? &*it->second : nullptr};
}

}  // namespace engine
