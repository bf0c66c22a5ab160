// Creating a store file so that it appears whole or not at all.
//
// SQLite writes the first page of a new database through a rollback journal (switching it to
// write-ahead logging is such a write). A process killed in that moment leaves a hot journal
// beside the file, and a hot journal cannot be looked at read-only; so the file is built under a
// temporary name, completed (layout committed, log checkpointed into the file), synced, and only
// then renamed into place. A kill before the rename leaves a stray temporary file, removed by the
// next creation; a kill after it, a complete empty store.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/store/fault_injection.h"
#include "engine/store/store_file.h"

namespace engine::store_detail {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBuildingSuffix = ".creating";
// The files SQLite keeps beside a database.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

Refusal SystemRefusal(const std::string& what, int systemErrno) {
  return Refused(FaultOfErrno(systemErrno), what, std::strerror(systemErrno));
}

// Removes a file if it is there; each removal is one change.
std::optional<Refusal> RemoveIfPresent(const std::string& file) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
  (void)CountChange(ChangeKind::Other, "delete");
  if (std::remove(file.c_str()) != 0) return SystemRefusal("the leftover file " + file + " cannot be removed", errno);
  return std::nullopt;
}

std::optional<Refusal> RemoveWithCompanions(const std::string& database) {
  for (const char* suffix : kCompanionSuffixes) {
    if (auto refusal = RemoveIfPresent(database + suffix)) return refusal;
  }
  return RemoveIfPresent(database);
}

std::optional<Refusal> Sync(const std::string& path, int flags, const std::string& what) {
  (void)CountChange(ChangeKind::Other, "sync");
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return SystemRefusal(what, errno);
  int rc = ::fsync(fd);
  int syncErrno = errno;
  ::close(fd);
  if (rc != 0) return SystemRefusal(what, syncErrno);
  return std::nullopt;
}

// Builds a complete empty store in `file` and closes it with nothing left in its log.
std::optional<Refusal> BuildEmptyStore(const std::string& file) {
  const std::string cannot = "the store file cannot be created";
  Connection::OpenFailure failure;
  auto connection = Connection::Open(file, Connection::Mode::ReadWriteCreate, &failure);
  if (!connection) return Refused(FaultOfSqlite(failure.code, failure.systemErrno), cannot, connection.error());
  auto refuse = [&](const std::string& detail) { return Refused(connection->Fault(), cannot, detail); };

  {
    auto journal = Statement::Prepare(*connection, "PRAGMA journal_mode = WAL");
    if (!journal || journal->Step() != Statement::StepResult::Row) return refuse(connection->ErrorMessage());
    // A file system without shared memory keeps the rollback journal, which is still durable.
    if (journal->Text(0) != "wal") Log::Warning(file + ": the store keeps journal mode " + journal->Text(0));
  }
  if (auto status = connection->Execute("PRAGMA synchronous = FULL"); !status) return refuse(status.error());
  if (auto status = CreateStoreLayout(*connection); !status) return refuse(status.error());
  // Everything into the file itself: the log does not move with the rename.
  auto checkpoint = Statement::Prepare(*connection, "PRAGMA wal_checkpoint(TRUNCATE)");
  if (!checkpoint) return refuse(checkpoint.error());
  if (checkpoint->Step() != Statement::StepResult::Row || checkpoint->Integer(0) != 0) {
    return refuse("its log cannot be written into the file: " + connection->ErrorMessage());
  }
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> CreateStoreFile(const std::string& path) {
  const std::string building = path + kBuildingSuffix;
  if (auto refusal = RemoveWithCompanions(building)) return refusal;
  if (auto refusal = BuildEmptyStore(building)) return refusal;
  std::error_code error;
  if (fs::exists(building + "-wal", error) && fs::file_size(building + "-wal", error) > 0) {
    return Refusal{StoreFault::Other, "the store file cannot be created: its log stayed behind after closing"};
  }
  if (auto refusal = Sync(building, O_RDONLY, "the new store file cannot be synced")) return refusal;
  // Left by an unfinished store this replaces: a log must never be replayed into a new file.
  for (const char* suffix : kCompanionSuffixes) {
    if (auto refusal = RemoveIfPresent(path + suffix)) return refusal;
  }
  (void)CountChange(ChangeKind::Other, "rename");
  if (std::rename(building.c_str(), path.c_str()) != 0) {
    return SystemRefusal("the new store file cannot be put in place", errno);
  }
  std::string folder = fs::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  return Sync(folder, O_RDONLY | O_DIRECTORY, "the folder of the new store file cannot be synced");
}

}  // namespace engine::store_detail
