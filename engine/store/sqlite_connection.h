#pragma once
// Thin owners of an SQLite connection and its prepared statements, for engine/store only: the
// SQLite types stay forward-declared so no header of the engine includes sqlite3.h.
//
// Lifetime: a Statement keeps a pointer to its Connection's handle, so every Statement must be
// destroyed before the Connection that prepared it (declare statements after the connection).
#include <cstdint>
#include <string>

#include "engine/base/result.h"
#include "engine/store/store_faults.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store_detail {

class Connection {
 public:
  enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };
  struct OpenFailure {
    int code = 0;         // SQLite's extended result code
    int systemErrno = 0;  // the system's errno, 0 when unknown
  };

  // Opens `path` as a plain file name (no URI), through the fault-injection VFS while a fault plan
  // is set (fault_injection.h); the message is SQLite's reason, `failure` (if given) its codes.
  static Result<Connection> Open(const std::string& path, Mode mode, OpenFailure* failure = nullptr);

  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  sqlite3* handle() const { return db_; }
  // SQLite's message and extended code for the last failed call on this connection.
  std::string ErrorMessage() const;
  int ErrorCode() const;
  int SystemErrno() const;
  // The last failure as the player would understand it.
  StoreFault Fault() const;
  // True when SQLite opened the file read-only even though writing was asked for.
  bool IsReadOnly() const;
  // Runs a fixed statement that takes no parameters and whose rows are not needed.
  Status Execute(const char* sql) const;

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  enum class StepResult { Row, Done, Error };
  enum class ValueKind { Integer, Text, Other };

  static Result<Statement> Prepare(const Connection& connection, const char* sql);

  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are 1-based, as in SQL's ?1, ?2.
  void BindText(int index, const std::string& text);
  void BindInteger(int index, std::int64_t value);
  StepResult Step();
  // Columns are 0-based.
  ValueKind Kind(int column) const;
  std::int64_t Integer(int column) const;
  // The column's bytes as text: a blob byte for byte, a number as SQLite writes it.
  std::string Text(int column) const;
  // Makes the statement ready for its next use: resets it and clears its parameters.
  void Reset();

 private:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  sqlite3_stmt* statement_ = nullptr;
};

// Resets a statement when the scope ends, whatever path leaves it.
class ResetOnExit {
 public:
  explicit ResetOnExit(Statement& statement) : statement_(statement) {}
  ~ResetOnExit() { statement_.Reset(); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  Statement& statement_;
};

}  // namespace engine::store_detail
