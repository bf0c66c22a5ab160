// The store in an SQLite file.
//
// Durability: a commit is one transaction (BEGIN IMMEDIATE ... COMMIT), committed before the call
// returns. synchronous=FULL syncs the log at each commit, so a value survives a power cut too,
// not only a killed process.
//
// Journal mode: WAL. A killed writer leaves committed frames in the -wal file and nothing to undo,
// and a read-only connection can still read such a file; a rollback journal left by a killed
// writer is "hot" and cannot be looked at read-only (SQLITE_READONLY_ROLLBACK), which would break
// the read-only check that OpenSqliteStore makes before it writes to a file. WAL also needs one
// sync per commit instead of several.
//
// Failed commits: the changes are kept in `unsaved_` (one batch, merged in order), reads see them,
// and every later commit and Retry() commits them first, in the same transaction, so a batch never
// reaches the disk in part and nothing is dropped while the program runs.
#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <climits>
#include <mutex>
#include <optional>

#include "engine/base/log.h"
#include "engine/store/store_faults.h"

namespace engine::store_detail {
namespace {

// How long a write waits for another connection (say a second copy of the game) to finish.
constexpr int kBusyTimeoutMillis = 2000;

struct Statements {
  Statement get;
  Statement put;
  Statement remove;
  Statement removeAll;
  Statement begin;
  Statement commit;
  Statement rollback;
};

Result<Statements> PrepareStatements(const Connection& connection) {
  auto get = Statement::Prepare(connection, "SELECT value FROM prefs WHERE key = ?1");
  auto put = Statement::Prepare(connection,
                                "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  auto remove = Statement::Prepare(connection, "DELETE FROM prefs WHERE key = ?1");
  auto removeAll = Statement::Prepare(connection, "DELETE FROM prefs");
  auto begin = Statement::Prepare(connection, "BEGIN IMMEDIATE");
  auto commit = Statement::Prepare(connection, "COMMIT");
  auto rollback = Statement::Prepare(connection, "ROLLBACK");
  for (auto* failed : {&get, &put, &remove, &removeAll, &begin, &commit, &rollback}) {
    if (!*failed) return Result<Statements>::Fail(failed->error());
  }
  return Statements{std::move(*get),   std::move(*put),    std::move(*remove),  std::move(*removeAll),
                    std::move(*begin), std::move(*commit), std::move(*rollback)};
}

class SqliteStore final : public KeyValueStore {
 public:
  SqliteStore(std::string path, Connection connection, Statements statements)
      : path_(std::move(path)), connection_(std::move(connection)), statements_(std::move(statements)) {}

  ~SqliteStore() override {
    std::lock_guard lock(mutex_);
    if (unsaved_.empty()) return;
    if (!Flush()) Log::Error(path_ + ": closed with changes that were never saved: " + unsaved_.DescribeKeys());
  }

  int GetInt(const std::string& key, int defaultValue) const override {
    std::lock_guard lock(mutex_);
    if (auto effect = unsaved_.EffectOn(key); effect.decided) {
      const int* value = effect.value ? std::get_if<int>(effect.value) : nullptr;
      return value ? *value : defaultValue;
    }
    ResetOnExit reset(statements_.get);
    if (!FindValue(key)) return defaultValue;
    if (statements_.get.Kind(0) != Statement::ValueKind::Integer) return defaultValue;
    auto value = statements_.get.Integer(0);
    return value < INT_MIN || value > INT_MAX ? defaultValue : static_cast<int>(value);
  }

  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    std::lock_guard lock(mutex_);
    if (auto effect = unsaved_.EffectOn(key); effect.decided) {
      const std::string* value = effect.value ? std::get_if<std::string>(effect.value) : nullptr;
      return value ? *value : defaultValue;
    }
    ResetOnExit reset(statements_.get);
    if (!FindValue(key)) return defaultValue;
    if (statements_.get.Kind(0) != Statement::ValueKind::Text) return defaultValue;
    return statements_.get.Text(0);
  }

  bool HasKey(const std::string& key) const override { return KindOf(key) != StoreValueKind::Missing; }

  StoreValueKind KindOf(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    if (auto effect = unsaved_.EffectOn(key); effect.decided) {
      if (!effect.value) return StoreValueKind::Missing;
      return std::holds_alternative<int>(*effect.value) ? StoreValueKind::Int : StoreValueKind::String;
    }
    ResetOnExit reset(statements_.get);
    if (!FindValue(key)) return StoreValueKind::Missing;
    // An integer beyond an int's range is not one the game wrote either.
    switch (statements_.get.Kind(0)) {
      case Statement::ValueKind::Integer: {
        auto value = statements_.get.Integer(0);
        return value < INT_MIN || value > INT_MAX ? StoreValueKind::Other : StoreValueKind::Int;
      }
      case Statement::ValueKind::Text:
        return StoreValueKind::String;
      case Statement::ValueKind::Other:
        break;
    }
    return StoreValueKind::Other;
  }

  std::string GetAsText(const std::string& key) const override {
    std::lock_guard lock(mutex_);
    if (auto effect = unsaved_.EffectOn(key); effect.decided) {
      if (!effect.value) return {};
      if (const int* value = std::get_if<int>(effect.value)) return std::to_string(*value);
      return std::get<std::string>(*effect.value);
    }
    ResetOnExit reset(statements_.get);
    if (!FindValue(key)) return {};
    return statements_.get.Text(0);
  }

  Status Commit(const StoreBatch& batch) override {
    std::lock_guard lock(mutex_);
    unsaved_.Merge(batch);
    return Flush();
  }

  std::string UnsavedReason() const override {
    std::lock_guard lock(mutex_);
    return unsavedReason_;
  }

  Status Retry() override {
    std::lock_guard lock(mutex_);
    return Flush();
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

  // Commits every kept change in one transaction. The first failure of a run of failures, and
  // the recovery, are logged; the ones between would only repeat it.
  Status Flush() {
    if (unsaved_.empty()) return Status::Ok();
    auto failure = Transact();
    if (!failure) {
      unsaved_ = {};
      if (!unsavedReason_.empty()) Log::Info(path_ + ": saving works again; every kept change is saved");
      unsavedReason_.clear();
      return Status::Ok();
    }
    const std::string reason = UnsavedReasonOf(failure->fault);
    const std::string message = path_ + ": could not save " + unsaved_.DescribeKeys() + ": " + reason + " (" +
                                failure->detail + "); the changes are kept and saved at the next chance";
    if (reason != unsavedReason_) Log::Error(message);
    unsavedReason_ = reason;
    return Status::Fail(message);
  }

  struct Failure {
    StoreFault fault;
    std::string detail;
  };

  std::optional<Failure> Transact() {
    bool ok = Run(statements_.begin);
    if (ok && unsaved_.deletesAll()) ok = Run(statements_.removeAll);
    for (auto it = unsaved_.changes().begin(); ok && it != unsaved_.changes().end(); ++it) {
      ok = it->second ? Put(it->first, *it->second) : Remove(it->first);
    }
    if (ok && Run(statements_.commit)) return std::nullopt;
    // Read before the rollback, which replaces the connection's last error.
    Failure failure{connection_.Fault(), connection_.ErrorMessage()};
    RollBack();
    return failure;
  }

  bool Put(const std::string& key, const StoreValue& value) {
    statements_.put.BindText(1, key);
    if (const int* number = std::get_if<int>(&value)) {
      statements_.put.BindInteger(2, *number);
    } else {
      statements_.put.BindText(2, std::get<std::string>(value));
    }
    return Run(statements_.put);
  }

  bool Remove(const std::string& key) {
    statements_.remove.BindText(1, key);
    return Run(statements_.remove);
  }

  bool Run(Statement& statement) {
    ResetOnExit reset(statement);
    return statement.Step() != Statement::StepResult::Error;
  }

  void RollBack() {
    if (sqlite3_get_autocommit(connection_.handle())) return;  // SQLite already rolled back
    ResetOnExit reset(statements_.rollback);
    statements_.rollback.Step();
  }

  std::string path_;
  Connection connection_;
  // Declared after the connection they were prepared on, so they are finalized before it closes.
  mutable Statements statements_;
  mutable std::mutex mutex_;
  StoreBatch unsaved_;
  std::string unsavedReason_;
};

// The pragma answers with the mode in force: a file system without shared memory keeps the old one,
// which is still durable, so that is only worth a warning.
bool UseWriteAheadLog(const Connection& connection, const std::string& path) {
  auto journal = Statement::Prepare(connection, "PRAGMA journal_mode = WAL");
  if (!journal || journal->Step() != Statement::StepResult::Row) return false;
  if (journal->Text(0) != "wal") Log::Warning(path + ": the store keeps journal mode " + journal->Text(0));
  return true;
}

}  // namespace

std::shared_ptr<KeyValueStore> MakeSqliteStore(const std::string& path, Connection connection,
                                               StoreOpenFailure& failure) {
  auto fail = [&](const std::string& what) {
    failure = {connection.Fault(), what + ": " + Explain(connection.Fault(), connection.ErrorMessage())};
    return nullptr;
  };
  if (connection.IsReadOnly()) {
    failure = {StoreFault::Permission, "the file cannot be written (it may only be read)"};
    return nullptr;
  }
  sqlite3_busy_timeout(connection.handle(), kBusyTimeoutMillis);
  if (!UseWriteAheadLog(connection, path)) return fail("the file cannot be set up");
  if (!connection.Execute("PRAGMA synchronous = FULL")) return fail("the file cannot be set up");
  auto statements = PrepareStatements(connection);
  if (!statements) return fail("the store file cannot be used");
  return std::make_shared<SqliteStore>(path, std::move(connection), std::move(*statements));
}

}  // namespace engine::store_detail
