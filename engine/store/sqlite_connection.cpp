/*
 * Wraps SQLite's connection and statement handles in move-only owners that release them on
 * destruction. A Connection is opened through the VFS that FaultVfsName names; Statement::Prepare
 * compiles SQL on it, values are bound, Step moves through the rows, and Reset readies the
 * statement for another run. A failed step returns just Error, and the details are then read from
 * the Connection, before another call on it replaces them.
 */
#include "engine/store/sqlite_connection.h"

#include <sqlite3.h>

#include <utility>

#include "engine/store/fault_injection.h"

namespace engine::store_detail {

// ---- Connection -----------------------------------------------------------------------------

Result<Connection> Connection::Open(const std::string& path, Mode mode, OpenFailure* failure) {
  int flags = SQLITE_OPEN_READONLY;
  if (mode == Mode::ReadWrite) flags = SQLITE_OPEN_READWRITE;
  if (mode == Mode::ReadWriteCreate) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, FaultVfsName());
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the details and must be closed; it
    // is null when SQLite could not allocate one. The reason and the codes are copied out first
    // because they belong to the handle.
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (failure) *failure = {db ? sqlite3_extended_errcode(db) : rc, db ? sqlite3_system_errno(db) : 0};
    sqlite3_close(db);
    return Result<Connection>::Fail(reason);
  }
  // From here on result codes carry the detailed cause, such as which kind of I/O error occurred.
  sqlite3_extended_result_codes(db, 1);
  return Connection(db);
}

Connection::Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    sqlite3_close(db_);
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

// Statements must be gone before their connection: sqlite3_close refuses to close while one is not
// finalized. On a moved-from connection the handle is null and this does nothing.
Connection::~Connection() { sqlite3_close(db_); }

std::string Connection::ErrorMessage() const { return db_ ? sqlite3_errmsg(db_) : "no connection"; }

int Connection::ErrorCode() const { return db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE; }

int Connection::SystemErrno() const { return db_ ? sqlite3_system_errno(db_) : 0; }

StoreFault Connection::Fault() const { return FaultOfSqlite(ErrorCode(), SystemErrno()); }

// Worth asking even after a ReadWrite open, since SQLite falls back to read-only when the file is
// write-protected.
bool Connection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

Status Connection::Execute(const char* sql) const {
  auto statement = Statement::Prepare(*this, sql);
  if (!statement) return Status::Fail(statement.error());
  while (true) {
    auto step = statement->Step();
    if (step == Statement::StepResult::Done) return Status::Ok();
    if (step == Statement::StepResult::Error) return Status::Fail(ErrorMessage());
  }
}

// ---- Statement ------------------------------------------------------------------------------

Result<Statement> Statement::Prepare(const Connection& connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.handle(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return Result<Statement>::Fail(connection.ErrorMessage());
  }
  return Statement(statement);
}

Statement::Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

Statement::~Statement() { sqlite3_finalize(statement_); }

// Parameters count from 1, while the columns read below count from 0. An empty string is stored as
// empty text, not as NULL.
void Statement::BindText(int index, const std::string& text) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the string may go before the statement runs.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::BindInteger(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

Statement::StepResult Statement::Step() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return StepResult::Row;
  if (rc == SQLITE_DONE) return StepResult::Done;
  return StepResult::Error;
}

// Ask before Integer or Text: once they have converted a value, SQLite no longer defines its
// reported type.
Statement::ValueKind Statement::Kind(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
      return ValueKind::Integer;
    case SQLITE_TEXT:
      return ValueKind::Text;
    default:
      return ValueKind::Other;
  }
}

std::int64_t Statement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its length because fetching may convert the value, and the length
  // must be that of the converted bytes. NULL gives an empty string. The bytes are copied since
  // SQLite's pointer ends with the next step.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (!bytes) return {};
  return std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

// sqlite3_reset keeps the bound values, so they are cleared as well; a parameter not bound again
// is NULL in the next run.
void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

}  // namespace engine::store_detail
