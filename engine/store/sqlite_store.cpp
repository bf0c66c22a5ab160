// The store in an SQLite file.
//
// Durability: every Set/Delete is a single statement in autocommit mode, so it is its own
// transaction, committed before the call returns. synchronous=FULL syncs the log at each commit,
// so a value survives a power cut too, not only a killed process.
//
// Journal mode: WAL. A killed writer leaves committed frames in the -wal file and nothing to undo,
// and a read-only connection can still read such a file; a rollback journal left by a killed
// writer is "hot" and cannot be looked at read-only (SQLITE_READONLY_ROLLBACK), which would break
// the read-only check that OpenSqliteStore makes before it writes to a file. WAL also needs one
// sync per commit instead of several.
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/base/log.h"
#include "engine/store/sqlite_connection.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"

namespace engine {

using store_detail::Connection;
using store_detail::ResetOnExit;
using store_detail::Statement;

namespace {

// How long a write waits for another connection (say a second copy of the game) to finish.
constexpr int kBusyTimeoutMillis = 2000;

struct Statements {
  Statement get;
  Statement put;
  Statement remove;
  Statement removeAll;
};

Result<Statements> PrepareStatements(const Connection& connection) {
  auto get = Statement::Prepare(connection, "SELECT value FROM prefs WHERE key = ?1");
  auto put = Statement::Prepare(connection,
                                "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  auto remove = Statement::Prepare(connection, "DELETE FROM prefs WHERE key = ?1");
  auto removeAll = Statement::Prepare(connection, "DELETE FROM prefs");
  for (auto* failed : {&get, &put, &remove, &removeAll}) {
    if (!*failed) return Result<Statements>::Fail(failed->error());
  }
  return Statements{std::move(*get), std::move(*put), std::move(*remove), std::move(*removeAll)};
}

}  // namespace

class SqliteStore final : public KeyValueStore {
 public:
  SqliteStore(std::string path, Connection connection, Statements statements, std::function<void()> afterCommit)
      : path_(std::move(path)),
        connection_(std::move(connection)),
        statements_(std::move(statements)),
        afterCommit_(std::move(afterCommit)) {}

  int GetInt(const std::string& key, int defaultValue) const override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.get);
    if (!FindValue(key)) return defaultValue;
    if (statements_.get.Kind(0) != Statement::ValueKind::Integer) return defaultValue;
    auto value = statements_.get.Integer(0);
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
  }

  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.get);
    if (!FindValue(key)) return defaultValue;
    if (statements_.get.Kind(0) != Statement::ValueKind::Text) return defaultValue;
    return statements_.get.Text(0);
  }

  bool HasKey(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.get);
    return FindValue(key);
  }

  void SetInt(const std::string& key, int value) override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.put);
    statements_.put.BindText(1, key);
    statements_.put.BindInteger(2, value);
    Run(statements_.put, "save '" + key + "'");
  }

  void SetString(const std::string& key, const std::string& value) override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.put);
    statements_.put.BindText(1, key);
    statements_.put.BindText(2, value);
    Run(statements_.put, "save '" + key + "'");
  }

  void DeleteKey(const std::string& key) override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.remove);
    statements_.remove.BindText(1, key);
    Run(statements_.remove, "delete '" + key + "'");
  }

  void DeleteAll() override {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(statements_.removeAll);
    Run(statements_.removeAll, "delete every key");
  }

 private:
  // Leaves the value as column 0 of the get statement when the key exists.
  bool FindValue(const std::string& key) const {
    statements_.get.BindText(1, key);
    auto step = statements_.get.Step();
    if (step == Statement::StepResult::Error)
      Log::Error(path_ + ": could not read '" + key + "': " + connection_.ErrorMessage());
    return step == Statement::StepResult::Row;
  }

  // The interface has no error channel for writes, so a failed one is logged where it happened.
  void Run(Statement& statement, const std::string& what) {
    if (statement.Step() == Statement::StepResult::Error) {
      Log::Error(path_ + ": could not " + what + ": " + connection_.ErrorMessage());
      return;
    }
    if (afterCommit_) afterCommit_();
  }

  std::string path_;
  Connection connection_;
  // Declared after the connection they were prepared on, so they are finalized before it closes.
  mutable Statements statements_;
  std::function<void()> afterCommit_;
  mutable std::mutex mutex_;
};

namespace {

using StoreResult = Result<std::shared_ptr<KeyValueStore>>;

// The pragma answers with the mode in force: a file system without shared memory keeps the old one,
// which is still durable, so that is only worth a warning.
Status UseWriteAheadLog(const Connection& connection, const std::string& path) {
  auto journal = Statement::Prepare(connection, "PRAGMA journal_mode = WAL");
  if (!journal || journal->Step() != Statement::StepResult::Row) {
    return Status::Fail("the file cannot be set up: " + connection.ErrorMessage());
  }
  if (journal->Text(0) != "wal") Log::Warning(path + ": the store keeps journal mode " + journal->Text(0));
  return Status::Ok();
}

// The read-write connection, once the file is known to be ours (or there is no file yet).
Result<Connection> OpenForWriting(const std::string& path, bool exists) {
  auto mode = exists ? Connection::Mode::ReadWrite : Connection::Mode::ReadWriteCreate;
  auto connection = Connection::Open(path, mode);
  if (!connection) return Result<Connection>::Fail("the file cannot be opened: " + connection.error());
  if (connection->IsReadOnly()) return Result<Connection>::Fail("the file cannot be written");
  sqlite3_busy_timeout(connection->handle(), kBusyTimeoutMillis);
  if (auto status = UseWriteAheadLog(*connection, path); !status) return Result<Connection>::Fail(status.error());
  if (auto status = connection->Execute("PRAGMA synchronous = FULL"); !status) {
    return Result<Connection>::Fail("the file cannot be set up: " + status.error());
  }
  return connection;
}

}  // namespace

StoreResult OpenSqliteStore(const std::string& path, std::function<void()> afterCommit) {
  namespace fs = std::filesystem;
  auto fail = [&path](const std::string& what) { return StoreResult::Fail(path + ": " + what); };
  if (path.empty()) return StoreResult::Fail("the store file has no path");

  std::error_code error;
  auto status = fs::status(path, error);
  bool exists = fs::exists(status);
  auto state = store_detail::StoreFileState::Empty;
  if (exists) {
    if (!fs::is_regular_file(status)) return fail("not a store file: it is not a regular file");
    // Look before writing anything: a file that is not ours is reported and left as it is.
    auto inspected = store_detail::InspectStoreFile(path);
    if (!inspected) return fail(inspected.error() + " (the file was left untouched)");
    state = inspected.value();
  } else {
    auto folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::exists(folder)) {
      fs::create_directories(folder, error);
      if (error) return fail("its folder cannot be created: " + error.message());
    }
  }

  auto connection = OpenForWriting(path, exists);
  if (!connection) return fail(connection.error());
  if (state == store_detail::StoreFileState::Empty) {
    // A file we have just created, or an empty database: nothing in it can be lost.
    if (auto created = store_detail::CreateStoreLayout(*connection); !created) return fail(created.error());
  }
  auto statements = PrepareStatements(*connection);
  if (!statements) return fail("the store file cannot be used: " + statements.error());
  return std::shared_ptr<KeyValueStore>(
      std::make_shared<SqliteStore>(path, std::move(*connection), std::move(*statements), std::move(afterCommit)));
}

}  // namespace engine
