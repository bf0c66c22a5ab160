/*
 * Decides whether an existing file is a store of ours without writing to it, rolls back a
 * half-made creation, and writes the layout into an empty database. The inspection goes from cheap
 * to deep (size, leading bytes, SQLite's own check, header marks, schema), and the first failure
 * ends it with a Refusal that carries the fault and its words. A creation journal has to be rolled
 * back before the inspection, whose read-only connection cannot do it. The layout writer uses the
 * same id, version and table text that the inspection compares against, so the two must change
 * together.
 */
#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::store_detail {
namespace {

namespace fs = std::filesystem;

// ---- what SQLite's file format fixes --------------------------------------------------------
// Every SQLite database starts with these 16 bytes, and is at least one page of 512 bytes.
constexpr char kDatabaseMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr size_t kDatabaseMagicSize = sizeof kDatabaseMagic;
constexpr std::uintmax_t kSmallestDatabase = 512;
// A rollback journal's header: 8 magic bytes, then big-endian 32-bit fields; the one at offset 16
// is the size, in pages, that the database had when the transaction began.
constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr size_t kJournalOriginalSizeAt = 16;
// Reaches just past the original-size field: 16 + 4 = 20 bytes.
constexpr size_t kJournalHeaderBytes = kJournalOriginalSizeAt + 4;

// One row of sqlite_master; `sql` is the statement text SQLite kept, which InspectStoreFile
// compares with kCreateTableSql.
struct SchemaObject {
  std::string type;
  std::string name;
  std::string sql;
};

// Turns the connection's latest error into a refusal, so call it right after the failing call,
// before another one replaces that error.
Refusal ReadFault(const Connection& connection) {
  int code = connection.ErrorCode();
  // The low byte of an extended code is its primary code, so the mask also catches extended
  // variants. The rollback case below is compared whole, because its primary code covers every
  // read-only failure.
  if ((code & 0xff) == SQLITE_NOTADB) return {StoreFault::NotAStore, "not a store file: it is not an SQLite database"};
  if (code == SQLITE_READONLY_ROLLBACK) {
    // Not the journal of a creation (those are recovered before this look): a transaction of
    // another program, or of a store on a file system without write-ahead logging. Rolling it
    // back is a write, which this look never makes.
    return {StoreFault::Other,
            "an SQLite database with an unfinished rollback journal (store files never use one; any SQLite "
            "program that opens it for writing completes the rollback)"};
  }
  if ((code & 0xff) == SQLITE_CORRUPT)
    return {StoreFault::Damaged, "the store file is damaged: " + connection.ErrorMessage()};
  return Refused(connection.Fault(), "the file cannot be read", connection.ErrorMessage());
}

// Callers must rule out the Refusal with get_if before they take the value.
template <class T>
using Checked = std::variant<T, Refusal>;

Checked<std::int64_t> ReadInteger(const Connection& connection, const char* sql) {
  auto statement = Statement::Prepare(connection, sql);
  if (!statement) return ReadFault(connection);
  if (statement->Step() != Statement::StepResult::Row) return ReadFault(connection);
  return statement->Integer(0);
}

std::optional<Refusal> QuickCheck(const Connection& connection) {
  auto statement = Statement::Prepare(connection, "PRAGMA quick_check");
  if (!statement) return ReadFault(connection);
  auto step = statement->Step();
  if (step == Statement::StepResult::Error) return ReadFault(connection);
  // A sound database answers with the single row "ok". Other text means the check ran and found
  // damage, while a check that could not run went to ReadFault above; the first message is enough
  // to refuse.
  if (step == Statement::StepResult::Row && statement->Text(0) != "ok") {
    return Refusal{StoreFault::Damaged, "the store file is damaged: " + statement->Text(0)};
  }
  return std::nullopt;
}

// Sorting by name keeps the list in a refusal the same whatever order the objects were created in.
Checked<std::vector<SchemaObject>> ReadSchema(const Connection& connection) {
  auto statement = Statement::Prepare(connection, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
  if (!statement) return ReadFault(connection);
  std::vector<SchemaObject> objects;
  while (true) {
    auto step = statement->Step();
    if (step == Statement::StepResult::Done) return objects;
    if (step == Statement::StepResult::Error) return ReadFault(connection);
    objects.push_back({statement->Text(0), statement->Text(1), statement->Text(2)});
  }
}

// For refusal messages: a table a and an index b give "table a, index b".
std::string NamesOf(const std::vector<SchemaObject>& objects) {
  std::string names;
  for (const auto& object : objects) names += (names.empty() ? "" : ", ") + object.type + " " + object.name;
  return names;
}

// The application id is a signed 32-bit field, so one with its top bit set reads as negative.
// Without the mask -1 would print sixteen digits; with it the text is 0xFFFFFFFF.
std::string Hex(std::int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value & 0xFFFFFFFF));
  return text;
}

// The first `count` bytes of a file (fewer when it is shorter).
std::optional<std::string> LeadingBytes(const std::string& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // A short file ends the read early, and gcount still tells how many bytes arrived. Callers rely
  // on the size to notice a short file.
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// Looks at the bytes before SQLite does: SQLite takes a file shorter than its header for an empty
// database, which would make a cut-short save look new.
std::optional<Refusal> CheckLength(const std::string& path, std::uintmax_t size) {
  auto leading = LeadingBytes(path, kDatabaseMagicSize);
  if (!leading) return Refused(FaultOfErrno(errno), "the file cannot be read", std::strerror(errno));
  // The explicit size keeps the terminating zero, which belongs to the magic.
  const std::string magic(kDatabaseMagic, kDatabaseMagicSize);
  // Compares only as many bytes as the file gave. A 5-byte file "SQLit" matches and is reported
  // below as cut short, while "hello" is another program's file.
  if (magic.compare(0, leading->size(), *leading) != 0) {
    return Refusal{StoreFault::NotAStore, "not a store file: it is not an SQLite database"};
  }
  if (size < kSmallestDatabase) {
    const std::string length = size == 1 ? "1 byte" : std::to_string(size) + " bytes";
    return Refusal{StoreFault::Damaged, "the store file is damaged: it is cut short (" + length +
                                            "; an SQLite database has at least " + std::to_string(kSmallestDatabase) +
                                            ")"};
  }
  return std::nullopt;
}

// The caller makes sure that four bytes exist from `at`. The cast stops sign extension, which
// would let a byte such as 0x80 overwrite the higher ones. Bytes 00 00 01 02 give 258.
std::uint32_t BigEndian32(const std::string& bytes, size_t at) {
  std::uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::variant<StoreFileState, Refusal> InspectStoreFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return Refused(FaultOfErrno(error.value()), "the file cannot be read", error.message());
  // Must come before CheckLength, which would call an empty file damaged: no bytes match the magic
  // trivially, and 0 is below 512.
  if (size == 0) return StoreFileState::Unfinished;
  if (auto refusal = CheckLength(path, size)) return *refusal;

  Connection::OpenFailure failure;
  auto connection = Connection::Open(path, Connection::Mode::ReadOnly, &failure);
  if (!connection) {
    return Refusal{FaultOfSqlite(failure.code, failure.systemErrno),
                   "the file cannot be opened: " + connection.error()};
  }
  // Runs before the marks and the schema are read, so that these are not taken from a damaged
  // file.
  if (auto refusal = QuickCheck(*connection)) return *refusal;
  auto applicationId = ReadInteger(*connection, "PRAGMA application_id");
  if (auto* refusal = std::get_if<Refusal>(&applicationId)) return *refusal;
  auto layoutVersion = ReadInteger(*connection, "PRAGMA user_version");
  if (auto* refusal = std::get_if<Refusal>(&layoutVersion)) return *refusal;
  auto schema = ReadSchema(*connection);
  if (auto* refusal = std::get_if<Refusal>(&schema)) return *refusal;
  const std::int64_t id = std::get<std::int64_t>(applicationId);
  const std::int64_t version = std::get<std::int64_t>(layoutVersion);
  const auto& objects = std::get<std::vector<SchemaObject>>(schema);

  bool markedOurs = id == kStoreApplicationId;
  // An id of 0 is SQLite's default for an unmarked database, so it proves nothing yet and the
  // schema decides below.
  if (!markedOurs && id != 0) {
    return Refusal{StoreFault::NotAStore,
                   "not a store file: an SQLite database of another program (application id " + Hex(id) + ")"};
  }
  // Tested before the schema, because a newer layout may hold other tables and would otherwise be
  // reported as damage.
  if (markedOurs && version > kStoreLayoutVersion) {
    return Refusal{StoreFault::Newer, "the store file was written by a newer version of the game (layout " +
                                          std::to_string(version) + ", this version reads " +
                                          std::to_string(kStoreLayoutVersion) + ")"};
  }
  if (objects.empty()) {
    // Unfinished lets the caller replace the file, so it requires id 0, version 0 and no objects.
    // CreateStoreLayout commits the marks together with the table, so marks alone mean the table
    // was lost.
    if (markedOurs || version != 0)
      return Refusal{StoreFault::Damaged, "the store file is damaged: its table is missing"};
    return StoreFileState::Unfinished;
  }
  // This is an exact text match: even a changed space between the columns in kCreateTableSql would
  // make existing files fail here. An unmarked file with exactly this table is accepted too.
  if (objects.size() == 1 && objects[0].type == "table" && objects[0].sql == kCreateTableSql) {
    return StoreFileState::Store;
  }
  if (markedOurs) {
    return Refusal{StoreFault::Damaged, "the store file is damaged: unexpected layout (" + NamesOf(objects) + ")"};
  }
  return Refusal{StoreFault::NotAStore,
                 "not a store file: an SQLite database of another program (" + NamesOf(objects) + ")"};
}

// SQLite names a rollback journal after its database plus "-journal". A missing, short or
// differently begun one gives false, and the file goes to the inspection as it is.
bool HasCreationJournal(const std::string& path) {
  auto header = LeadingBytes(path + "-journal", kJournalHeaderBytes);
  if (!header || header->size() < kJournalHeaderBytes) return false;
  if (std::memcmp(header->data(), kJournalMagic, sizeof kJournalMagic) != 0) return false;
  // An original size of 0 pages means the transaction began on an empty file. With 2 pages there
  // was earlier content, and the journal is left alone.
  return BigEndian32(*header, kJournalOriginalSizeAt) == 0;
}

// Call it only after HasCreationJournal returned true, since this opens the file for writing.
std::optional<Refusal> RecoverCreationJournal(const std::string& path) {
  Connection::OpenFailure failure;
  auto connection = Connection::Open(path, Connection::Mode::ReadWrite, &failure);
  const std::string cannot = "the journal of its unfinished creation cannot be rolled back";
  if (!connection) return Refused(FaultOfSqlite(failure.code, failure.systemErrno), cannot, connection.error());
  // The first read takes the shared lock, and SQLite rolls a hot journal back before it reads.
  if (auto status = connection->Execute("PRAGMA schema_version"); !status) {
    return Refused(connection->Fault(), cannot, status.error());
  }
  return std::nullopt;
}

// Expects no prefs table yet, or the CREATE fails. BEGIN IMMEDIATE takes the write lock at once,
// so a competing writer is met before anything is changed.
Status CreateStoreLayout(const Connection& connection) {
  // The application id and layout version live in the file header, so they commit with the table.
  const std::string statements[] = {
      "BEGIN IMMEDIATE",
      kCreateTableSql,
      "PRAGMA application_id = " + std::to_string(kStoreApplicationId),
      "PRAGMA user_version = " + std::to_string(kStoreLayoutVersion),
      "COMMIT",
  };
  for (const auto& sql : statements) {
    if (auto status = connection.Execute(sql.c_str()); !status) {
      // The result is dropped: after a failed BEGIN there is no transaction to end, and the first
      // error is the one worth reporting.
      connection.Execute("ROLLBACK");
      return Status::Fail("the store layout cannot be written: " + status.error());
    }
  }
  return Status::Ok();
}

}  // namespace engine::store_detail
