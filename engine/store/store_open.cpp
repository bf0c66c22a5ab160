// Opening the store file: look before writing, create atomically, and refuse with a message that
// says what is wrong and what is safe to do.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/store/fault_injection.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"

namespace engine {

using store_detail::Refusal;
using store_detail::StoreFault;
using store_detail::StoreFileState;

namespace {

namespace fs = std::filesystem;
using StoreResult = Result<std::shared_ptr<KeyValueStore>>;

// The game writes the file, and SQLite its log beside it, so both need write permission. Root
// passes every test here; the kernel still refuses it on a read-only file system.
std::optional<Refusal> CheckPermissions(const std::string& path, const std::string& folder, bool exists) {
  auto denied = [](const std::string& what) {
    return Refusal{StoreFault::Permission, what + ": " + std::strerror(errno)};
  };
  if (exists && ::access(path.c_str(), R_OK) != 0) return denied("the game may not read the file");
  if (exists && ::access(path.c_str(), W_OK) != 0) return denied("the game may read the file but not write it");
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return denied(exists ? "the game may not write in its folder " + folder + " (the save keeps its journal beside it)"
                         : "the save cannot be created: the game may not write in the folder " + folder);
  }
  return std::nullopt;
}

std::optional<Refusal> EnsureFolder(const std::string& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return std::nullopt;
  fs::create_directories(folder, error);
  if (error)
    return Refusal{store_detail::FaultOfErrno(error.value()), "its folder cannot be created: " + error.message()};
  return std::nullopt;
}

// Brings an existing file to a state that can be opened for writing, or says why it cannot be.
std::optional<Refusal> PrepareExisting(const std::string& path) {
  if (store_detail::HasCreationJournal(path)) {
    if (auto refusal = store_detail::RecoverCreationJournal(path)) return refusal;
    Log::Warning(path + ": rolled back the journal of its unfinished creation");
  }
  auto inspected = store_detail::InspectStoreFile(path);
  if (auto* refusal = std::get_if<Refusal>(&inspected)) return *refusal;
  if (std::get<StoreFileState>(inspected) == StoreFileState::Unfinished) return store_detail::CreateStoreFile(path);
  return std::nullopt;
}

}  // namespace

StoreResult OpenSqliteStore(const std::string& path) {
  if (path.empty()) return StoreResult::Fail("the store file has no path");
  store_detail::SetFaultPlanFromEnvironment();
  auto refuse = [&path](const Refusal& refusal) {
    return StoreResult::Fail(path + ": " + refusal.what + ". " + store_detail::AdviceFor(refusal.fault));
  };

  std::error_code error;
  const auto status = fs::status(path, error);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status))
    return StoreResult::Fail(path + ": not a store file: it is not a regular file");
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";

  if (!exists) {
    if (auto refusal = EnsureFolder(folder)) return refuse(*refusal);
  }
  if (auto refusal = CheckPermissions(path, folder, exists)) return refuse(*refusal);
  // Look before writing anything: a file that is not ours is reported and left as it is.
  if (auto refusal = exists ? PrepareExisting(path) : store_detail::CreateStoreFile(path)) return refuse(*refusal);

  store_detail::Connection::OpenFailure failure;
  auto connection = store_detail::Connection::Open(path, store_detail::Connection::Mode::ReadWrite, &failure);
  if (!connection) {
    return refuse(store_detail::Refused(store_detail::FaultOfSqlite(failure.code, failure.systemErrno),
                                        "the file cannot be opened", connection.error()));
  }
  store_detail::StoreOpenFailure openFailure;
  auto store = store_detail::MakeSqliteStore(path, std::move(*connection), openFailure);
  if (!store) return refuse({openFailure.fault, openFailure.what});
  return store;
}

}  // namespace engine
