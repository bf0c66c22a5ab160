#pragma once
// The layout of a store file, and the read-only look that decides whether an existing file is
// one of ours before anything writes to it.
//
// Warning: these constants are coupled to every store file already on a player's device; change
// them only together with a migration and a new layout version.
#include <string>

#include "engine/base/result.h"
#include "engine/store/sqlite_connection.h"

namespace engine::store_detail {

// Written into the file header (PRAGMA application_id) so another program's database is told apart.
inline constexpr int kStoreApplicationId = 0x42424B56;  // "BBKV"
// PRAGMA user_version of the layout below.
inline constexpr int kStoreLayoutVersion = 1;
// The column has no declared type, so SQLite keeps each value as it was bound: an integer stays
// an integer and the text "12" stays text. That is how a key holds either an int or a string.
inline constexpr const char* kCreateTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

enum class StoreFileState {
  Empty,  // a database with nothing in it (for instance a file cut short while being created)
  Store,  // a store file with our layout
};

// Opens `path` read-only and checks it; never changes the file. The message says what is wrong,
// without the path.
Result<StoreFileState> InspectStoreFile(const std::string& path);

// Writes the layout into an empty database, in one transaction.
Status CreateStoreLayout(const Connection& connection);

}  // namespace engine::store_detail
