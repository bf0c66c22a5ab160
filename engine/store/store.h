#pragma once
// The persistent key-value store of ints and strings.
//
// KeyValueStore is the interface; SqliteStore keeps it in an SQLite file (every write is its own
// committed transaction, so a killed process never loses or corrupts a value it wrote);
// MemoryStore keeps it in memory for tests. Prefs is the static facade the game uses; it reads
// the store installed with Prefs::Use (a memory store until then, and again after a static reset).
//
// A key holds either an int or a string: setting one kind replaces the other, and reading a key
// as the kind it does not hold gives the default, as reading a missing key does. A write that
// fails (disk full, say) is logged as an error with the file's path; the old value stays.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/result.h"

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // ---- Reading
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // ---- Writing (committed before the call returns)
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
};

class MemoryStore;
class SqliteStore;

// Opens (creating it and its folder when absent) the store file. A file that cannot be opened or
// is not a valid store (not SQLite, another program's database, damaged, from a newer layout)
// fails with a message naming it, and the file is left untouched: it is checked read-only first.
// `afterCommit` runs after every write that reached the file (a browser copies the folder to its
// storage then); a failed write does not call it. It runs inside the write, so it must not use the store.
Result<std::shared_ptr<KeyValueStore>> OpenSqliteStore(const std::string& path, std::function<void()> afterCommit = {});
std::shared_ptr<KeyValueStore> MakeMemoryStore();

class Prefs {
 public:
  // Installs the store every call below reads; null installs a fresh memory store.
  static void Use(std::shared_ptr<KeyValueStore> store);
  static KeyValueStore& Current();
  static int GetInt(const std::string& key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Current().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
  static bool HasKey(const std::string& key) { return Current().HasKey(key); }
  static void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
};

}  // namespace engine
