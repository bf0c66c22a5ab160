#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace engine::store_detail {
namespace {

struct SchemaObject {
  std::string type;
  std::string name;
  std::string sql;
};

std::string DescribeReadFault(const Connection& connection) {
  int code = connection.ErrorCode();
  if ((code & 0xff) == SQLITE_NOTADB) return "not a store file: it is not an SQLite database";
  if (code == SQLITE_READONLY_ROLLBACK) {
    return "not a store file: an SQLite database with an unfinished rollback journal (store files never use one)";
  }
  if ((code & 0xff) == SQLITE_CORRUPT) return "the store file is damaged: " + connection.ErrorMessage();
  return "the file cannot be read: " + connection.ErrorMessage();
}

Result<std::int64_t> ReadInteger(const Connection& connection, const char* sql) {
  auto statement = Statement::Prepare(connection, sql);
  if (!statement) return Result<std::int64_t>::Fail(DescribeReadFault(connection));
  if (statement->Step() != Statement::StepResult::Row) return Result<std::int64_t>::Fail(DescribeReadFault(connection));
  return statement->Integer(0);
}

Status QuickCheck(const Connection& connection) {
  auto statement = Statement::Prepare(connection, "PRAGMA quick_check");
  if (!statement) return Status::Fail(DescribeReadFault(connection));
  auto step = statement->Step();
  if (step == Statement::StepResult::Error) return Status::Fail(DescribeReadFault(connection));
  if (step == Statement::StepResult::Row && statement->Text(0) != "ok") {
    return Status::Fail("the store file is damaged: " + statement->Text(0));
  }
  return Status::Ok();
}

Result<std::vector<SchemaObject>> ReadSchema(const Connection& connection) {
  using Objects = std::vector<SchemaObject>;
  auto statement = Statement::Prepare(connection, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
  if (!statement) return Result<Objects>::Fail(DescribeReadFault(connection));
  Objects objects;
  while (true) {
    auto step = statement->Step();
    if (step == Statement::StepResult::Done) return objects;
    if (step == Statement::StepResult::Error) return Result<Objects>::Fail(DescribeReadFault(connection));
    objects.push_back({statement->Text(0), statement->Text(1), statement->Text(2)});
  }
}

std::string NamesOf(const std::vector<SchemaObject>& objects) {
  std::string names;
  for (const auto& object : objects) names += (names.empty() ? "" : ", ") + object.type + " " + object.name;
  return names;
}

std::string Hex(std::int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value & 0xFFFFFFFF));
  return text;
}

}  // namespace

Result<StoreFileState> InspectStoreFile(const std::string& path) {
  using R = Result<StoreFileState>;
  auto connection = Connection::Open(path, Connection::Mode::ReadOnly);
  if (!connection) return R::Fail("the file cannot be opened: " + connection.error());
  if (auto check = QuickCheck(*connection); !check) return R::Fail(check.error());
  auto applicationId = ReadInteger(*connection, "PRAGMA application_id");
  if (!applicationId) return R::Fail(applicationId.error());
  auto layoutVersion = ReadInteger(*connection, "PRAGMA user_version");
  if (!layoutVersion) return R::Fail(layoutVersion.error());
  auto schema = ReadSchema(*connection);
  if (!schema) return R::Fail(schema.error());

  bool markedOurs = applicationId.value() == kStoreApplicationId;
  if (!markedOurs && applicationId.value() != 0) {
    return R::Fail("not a store file: an SQLite database of another program (application id " +
                   Hex(applicationId.value()) + ")");
  }
  if (markedOurs && layoutVersion.value() > kStoreLayoutVersion) {
    return R::Fail("the store file was written by a newer version of the game (layout " +
                   std::to_string(layoutVersion.value()) + ", this version reads " +
                   std::to_string(kStoreLayoutVersion) + ")");
  }
  if (schema->empty()) {
    if (markedOurs || layoutVersion.value() != 0) return R::Fail("the store file is damaged: its table is missing");
    return StoreFileState::Empty;
  }
  const auto& objects = schema.value();
  if (objects.size() == 1 && objects[0].type == "table" && objects[0].sql == kCreateTableSql) {
    return StoreFileState::Store;
  }
  if (markedOurs) return R::Fail("the store file is damaged: unexpected layout (" + NamesOf(objects) + ")");
  return R::Fail("not a store file: an SQLite database of another program (" + NamesOf(objects) + ")");
}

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
      connection.Execute("ROLLBACK");
      return Status::Fail("the store layout cannot be written: " + status.error());
    }
  }
  return Status::Ok();
}

}  // namespace engine::store_detail
