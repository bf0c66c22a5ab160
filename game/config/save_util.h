#pragma once
// SaveUtil: any record with a JSON form stored as JSON text under a store key.
//
// Unlike a plain "null on failure", GetObjectValue tells apart a missing entry (an empty
// optional) from one that cannot be read (a failed Result with the parse message), so callers can
// recover instead of silently starting over.
#include <optional>
#include <string>

#include "engine/base/result.h"
#include "engine/json/json.h"
#include "engine/store/store.h"

class SaveUtil {
 public:
  // Stores the compact JSON text of value under key; the status says whether it is on disk.
  template <class T>
  static engine::Status SetObjectValue(const std::string& key, const T& value) {
    return engine::Prefs::SetString(key, engine::ToJson(value));
  }
  // A null value stores the empty string.
  template <class T>
  static engine::Status SetObjectValue(const std::string& key, const std::optional<T>& value) {
    return engine::Prefs::SetString(key, value ? engine::ToJson(*value) : std::string());
  }

  // Empty when the key is missing or holds the empty string; a failure when the text is not a T.
  template <class T>
  static engine::Result<std::optional<T>> GetObjectValue(const std::string& key) {
    const std::string text = engine::Prefs::GetString(key, "");
    if (text.empty()) return std::optional<T>();
    auto value = engine::FromJson<T>(text);
    if (!value) return engine::Result<std::optional<T>>::Fail(value.error());
    return std::optional<T>(std::move(value.value()));
  }
};
