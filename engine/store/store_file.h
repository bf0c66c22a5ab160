#pragma once
// The layout of a store file, the read-only look that decides whether an existing file is one of
// ours before anything writes to it, and the creation of a new one.
//
// Warning: these constants are coupled to every store file already on a player's device; change
// them only together with a migration and a new layout version.
#include <optional>
#include <string>
#include <variant>

#include "engine/base/result.h"
#include "engine/store/sqlite_connection.h"
#include "engine/store/store_faults.h"

namespace engine::store_detail {

// Written into the file header (PRAGMA application_id) so another program's database is told apart.
inline constexpr int kStoreApplicationId = 0x42424B56;  // "BBKV"
// PRAGMA user_version of the layout below.
inline constexpr int kStoreLayoutVersion = 1;
// The column has no declared type, so SQLite keeps each value as it was bound: an integer stays
// an integer and the text "12" stays text. That is how a key holds either an int or a string.
inline constexpr const char* kCreateTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// Why a store file cannot be used; `what` is the fault without the path ("the disk is full: ...").
struct Refusal {
  StoreFault fault = StoreFault::Other;
  std::string what;
};

// A refusal for a failure the system or SQLite reported: "<what>: <Explain(fault, detail)>".
inline Refusal Refused(StoreFault fault, const std::string& what, const std::string& detail) {
  return {fault, what + ": " + Explain(fault, detail)};
}

enum class StoreFileState {
  Unfinished,  // nothing that can be lost: a zero-byte file, or an SQLite database with no table
               // and no mark of ours or anyone's (what an older version left when killed while
               // creating its file)
  Store,       // a store file with our layout
};

// Opens `path` read-only and checks it; never changes the file. A file too short for an SQLite
// database (but not empty) is damaged, not new.
std::variant<StoreFileState, Refusal> InspectStoreFile(const std::string& path);

// True when `path` has a hot rollback journal that began on an empty file: the journal of the
// file's own creation. Rolling it back leaves a zero-byte file, so nothing can be lost by it.
bool HasCreationJournal(const std::string& path);
// Lets SQLite roll the journal back, as any writer would on opening the file.
std::optional<Refusal> RecoverCreationJournal(const std::string& path);

// Creates the store file at `path` (replacing an unfinished one) atomically: the file is built
// complete beside it under a temporary name, synced, renamed into place and the folder synced, so
// a kill at any moment leaves either no store file or a complete empty store.
std::optional<Refusal> CreateStoreFile(const std::string& path);

// Writes the layout into an empty database, in one transaction.
Status CreateStoreLayout(const Connection& connection);

}  // namespace engine::store_detail
