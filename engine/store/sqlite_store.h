#pragma once
// The store in an SQLite file, once the file is known to be a store (OpenSqliteStore in
// store_open.cpp checks and creates it). For engine/store only.
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/store/sqlite_connection.h"
#include "engine/store/store.h"

namespace engine::store_detail {

// Sets the connection up for writing (write-ahead log, full sync, busy timeout) and prepares the
// statements; the message says what failed, the fault why.
struct StoreOpenFailure {
  StoreFault fault = StoreFault::Other;
  std::string what;
};
std::shared_ptr<KeyValueStore> MakeSqliteStore(const std::string& path, Connection connection,
                                               StoreOpenFailure& failure);

}  // namespace engine::store_detail
