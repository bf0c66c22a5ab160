#pragma once
// The persistent key-value store of ints and strings.
//
// KeyValueStore is the interface; SqliteStore keeps it in an SQLite file, MemoryStore in memory
// for tests. Prefs is the static facade the game uses; it reads the store installed with
// Prefs::Use (a memory store until then, and again after a static reset).
//
// A key holds either an int or a string: setting one kind replaces the other, and reading a key
// as the kind it does not hold gives the default, as reading a missing key does.
//
// Writing: a StoreBatch of changes commits in one transaction, so changes that belong together
// (the stars paid for an accessory and the accessory unlocked) are on disk together or not at
// all; the Set and Delete calls are batches of one. Reads see a change at once. A change that
// cannot reach the disk (a full disk, a file made read-only) is kept, logged and reported in the
// returned status and by UnsavedReason(); the store commits the kept changes together with its
// next commit, or at Retry(), so a batch never lands in part and nothing accepted is dropped while
// the program runs.
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/store/store_batch.h"

namespace engine {

enum class StoreValueKind {
  Missing,
  Int,
  String,
  Other,  // a value the game never writes (an SQLite blob or real put there by another program)
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // ---- Reading
  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual StoreValueKind KindOf(const std::string& key) const = 0;
  // The value as text whatever its kind (an int in decimal, any other kind byte for byte); "" when
  // missing. For keeping aside a value that cannot be used.
  virtual std::string GetAsText(const std::string& key) const = 0;

  // ---- Writing
  // Ok when every change is on disk; otherwise the message names the file, the keys and the fault.
  virtual Status Commit(const StoreBatch& batch) = 0;
  Status SetInt(const std::string& key, int value) { return Commit(StoreBatch().SetInt(key, value)); }
  Status SetString(const std::string& key, const std::string& value) {
    return Commit(StoreBatch().SetString(key, value));
  }
  Status DeleteKey(const std::string& key) { return Commit(StoreBatch().DeleteKey(key)); }
  Status DeleteAll() { return Commit(StoreBatch().DeleteAll()); }

  // ---- Changes that are not on disk yet
  // "" when every change is on disk; otherwise why not, in words for the player ("the disk is
  // full").
  virtual std::string UnsavedReason() const { return {}; }
  // Commits the kept changes again; Ok when there are none left.
  virtual Status Retry() { return Status::Ok(); }
};

class MemoryStore;
class SqliteStore;

// Opens the store file, creating it (and its folder) when absent. Creation is atomic: the file
// appears complete or not at all, so a killed first start leaves nothing in the way of the next.
// A file that is not a valid store, or that the game may not read and write, fails with a message
// that names it, says what is wrong (permissions, a full disk, damaged, another program's file, a
// newer version's) and advises only what is safe; such a file is left untouched, for it is checked
// read-only first. A zero-byte file, or a rollback journal left by a store's own creation, is
// taken as a store that was never finished: it holds nothing to lose.
Result<std::shared_ptr<KeyValueStore>> OpenSqliteStore(const std::string& path);
std::shared_ptr<KeyValueStore> MakeMemoryStore();

class Prefs {
 public:
  // Installs the store every call below reads; null installs a fresh memory store.
  static void Use(std::shared_ptr<KeyValueStore> store);
  static KeyValueStore& Current();
  // The installed store itself, for whoever stands in front of it (a session recorder).
  static std::shared_ptr<KeyValueStore> Shared();
  static int GetInt(const std::string& key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Current().GetString(key, defaultValue);
  }
  static bool HasKey(const std::string& key) { return Current().HasKey(key); }
  static StoreValueKind KindOf(const std::string& key) { return Current().KindOf(key); }
  static std::string GetAsText(const std::string& key) { return Current().GetAsText(key); }
  static Status Commit(const StoreBatch& batch) { return Current().Commit(batch); }
  static Status SetInt(const std::string& key, int value) { return Current().SetInt(key, value); }
  static Status SetString(const std::string& key, const std::string& value) { return Current().SetString(key, value); }
  static Status DeleteKey(const std::string& key) { return Current().DeleteKey(key); }
  static Status DeleteAll() { return Current().DeleteAll(); }
  static std::string UnsavedReason() { return Current().UnsavedReason(); }
  static Status Retry() { return Current().Retry(); }
};

}  // namespace engine
