/*
 * Exercises the SQLite-backed store on real files in temporary folders: values across reopening,
 * two stores on one file, a writer killed mid-stream, and files the store must refuse. The refusal
 * tests are tables of cases. Each case prepares a file or its permissions, tries to open it, and
 * checks that the message starts with the path, contains the expected part, and that the bytes on
 * disk are unchanged. Header offsets and the page size below let the cases alter a genuine store
 * file in chosen places.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/store/sqlite_connection.h"
#include "engine/store/store.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/support/child_process.h"

namespace {

using store_tests::ReadBytes;
using store_tests::TempFolder;
using store_tests::WriteBytes;
namespace fs = std::filesystem;

// Uses EXPECT because ASSERT cannot return from a function with a result. A failed open is
// recorded and gives null, so callers check the pointer before using it.
std::shared_ptr<engine::KeyValueStore> OpenOrFail(const std::string& path) {
  auto opened = engine::OpenSqliteStore(path);
  EXPECT_TRUE(opened) << opened.error();
  return opened ? opened.value() : nullptr;
}

TEST(SqliteStore, CreatesTheMissingFolderAndKeepsValuesAcrossReopening) {
  TempFolder folder;
  std::string path = (folder.path() / "user" / "data" / "prefs.db").string();
  {
    // The inner scope closes this store before the file is opened again, so the values below must
    // come from disk.
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("coins", 250);
    store->SetString("name", "Ann");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetString("name"), "Ann");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST(SqliteStore, TwoStoresOnOneFileSeeEachOthersWrites) {
  TempFolder folder;
  auto first = OpenOrFail(folder.File("prefs.db"));
  auto second = OpenOrFail(folder.File("prefs.db"));
  // Both stores stay open while one writes, so the second must not answer from values it read when
  // it was opened.
  ASSERT_TRUE(first && second);
  first->SetInt("level", 4);
  EXPECT_EQ(second->GetInt("level"), 4);
}

// The child writes a counter as fast as it can and tells the parent each value once SetInt has
// returned; the parent kills it mid-stream. Every value reported must be in the file afterwards.
TEST(SqliteStore, WrittenValuesSurviveTheWriterBeingKilled) {
  constexpr int kReportsBeforeKill = 200;
  TempFolder folder;
  std::string path = folder.File("prefs.db");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto opened = engine::OpenSqliteStore(path);
    // _exit ends the child without running the test runner's exit handlers, which fork copied from
    // the parent.
    if (!opened) _exit(2);
    opened.value()->SetString("name", "Ann");
    for (int i = 1;; ++i) {
      opened.value()->SetInt("counter", i);
      // The report goes out only after SetInt has returned, so each number the parent reads stands
      // for a finished write. An int is far below the size up to which pipe writes are atomic, so
      // the kill cannot leave half a number.
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  // The parent must drop its own copy of the write end. Otherwise read would never see the end of
  // the pipe if the child stopped early, and the loop below would hang.
  close(fds[1]);
  int lastReported = 0;
  int value = 0;
  while (lastReported < kReportsBeforeKill && read(fds[0], &value, sizeof value) == sizeof value) lastReported = value;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  ASSERT_GE(lastReported, kReportsBeforeKill) << "the writer stopped early, exit status " << status;
  // Proves that the child died from the kill and did not leave by one of its own exits.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("name"), "Ann");
  // The child may be ahead of the parent: with 200 as the last number read, the file may already
  // hold 230. A smaller number than the last reported one would be a lost write.
  EXPECT_GE(store->GetInt("counter"), lastReported);
  store->SetInt("counter", 0);  // and the file still takes writes
  EXPECT_EQ(store->GetInt("counter", -1), 0);
}

// ---- Files that are not ours --------------------------------------------------------------------

constexpr size_t kHeaderUserVersion = 60;
// Byte offsets of fields in the SQLite database header, which stores its numbers in big-endian
// order.
constexpr size_t kHeaderApplicationId = 68;
constexpr size_t kPageSize = 4096;  // SQLite's default, which the store does not change

// Writes the highest byte first whatever the machine's own byte order: 0x12345678 at offset 68
// puts 12, 34, 56 and 78 into bytes 68 to 71. The string must already reach past offset + 3.
void PutBigEndian(std::string& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
}

// The bytes of a real store file with one value, cleanly closed.
std::string StoreFileBytes() {
  TempFolder folder;
  {
    auto store = OpenOrFail(folder.File("prefs.db"));
    if (store) store->SetInt("level", 3);
  }
  // The store is closed before the file is read, since until then changes may still sit in the
  // write-ahead log beside it.
  return ReadBytes(folder.File("prefs.db"));
}

std::string RandomBytes() {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::string bytes(3 * kPageSize, '\0');
  for (auto& b : bytes) b = static_cast<char>(random());
  return bytes;
}

// One file the store must refuse. The contents come from a function, so they are built when the
// test runs and not while the table is initialised. PrintTo makes the test runner show the case's
// name in place of the raw object.
struct ForeignFileCase {
  const char* name;
  std::function<std::string()> bytes;
  const char* expected;  // part of the message after the path
  friend void PrintTo(const ForeignFileCase& c, std::ostream* os) { *os << c.name; }
};

const ForeignFileCase kForeignFiles[] = {
    {"RandomBytes", RandomBytes, "not a store file: it is not an SQLite database"},
    {"TextFile", [] { return std::string("coins=250\nname=Ann\n"); }, "not a store file: it is not an SQLite database"},
    {"AnotherProgramsApplicationId",
     [] {
       auto bytes = StoreFileBytes();
       PutBigEndian(bytes, kHeaderApplicationId, 0x12345678);
       return bytes;
     },
     "an SQLite database of another program (application id 0x12345678)"},
    {"AnotherProgramsTables",
     [] {
       // Same file with the table renamed and no application id: a database someone else made.
       auto bytes = StoreFileBytes();
       // Both names are five bytes long, so no offset inside the file moves and it stays a valid
       // database. The search can go on from the same place because the replacement does not
       // contain the old name.
       for (size_t at = bytes.find("prefs"); at != std::string::npos; at = bytes.find("prefs", at)) {
         bytes.replace(at, 5, "users");
       }
       PutBigEndian(bytes, kHeaderApplicationId, 0);
       PutBigEndian(bytes, kHeaderUserVersion, 0);
       return bytes;
     },
     "an SQLite database of another program (table users)"},
    {"NewerLayout",
     [] {
       auto bytes = StoreFileBytes();
       // One above the layout this version reads, with the rest of the file left valid, so only
       // the version number can cause the refusal.
       PutBigEndian(bytes, kHeaderUserVersion, 2);
       return bytes;
     },
     "written by a newer version of the game (layout 2, this version reads 1)"},
    // SQLite itself takes a file shorter than its header for an empty database.
    {"OneByte", [] { return std::string("S"); }, "the store file is damaged: it is cut short (1 byte;"},
    {"OneForeignByte", [] { return std::string("x"); }, "not a store file: it is not an SQLite database"},
    {"CutShortAfterTheHeader", [] { return StoreFileBytes().substr(0, 100); },
     "the store file is damaged: it is cut short (100 bytes;"},
    {"DamagedTable",
     [] {
       auto bytes = StoreFileBytes();
       // Offset 4096 is the start of page 2. The 16 bytes cover the b-tree page header, while page
       // 1 with the file header and schema stays intact, so the damage shows only when the table
       // itself is looked at.
       std::memset(bytes.data() + kPageSize, 0xFF, 16);  // page 2 is the table's b-tree
       return bytes;
     },
     "the store file is damaged"},
};

class SqliteStoreForeignFile : public testing::TestWithParam<ForeignFileCase> {};

TEST_P(SqliteStoreForeignFile, IsReportedWithItsPathAndLeftByteForByteUntouched) {
  TempFolder folder;
  std::string path = folder.File("prefs.db");
  const std::string original = GetParam().bytes();
  ASSERT_FALSE(original.empty());
  WriteBytes(path, original);

  auto opened = engine::OpenSqliteStore(path);
  ASSERT_FALSE(opened);
  // rfind with position 0 can match only at the start, so this tests that the message begins with
  // the path.
  EXPECT_EQ(opened.error().rfind(path + ": ", 0), 0u) << opened.error();
  EXPECT_NE(opened.error().find(GetParam().expected), std::string::npos) << opened.error();
  // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
  EXPECT_TRUE(ReadBytes(path) == original) << "the file was changed";
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SqliteStoreForeignFile, testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, AFolderOrAnEmptyPathIsReportedNotOpened) {
  TempFolder folder;
  auto onFolder = engine::OpenSqliteStore(folder.path().string());
  ASSERT_FALSE(onFolder);
  EXPECT_EQ(onFolder.error(), folder.path().string() + ": not a store file: it is not a regular file");
  EXPECT_FALSE(engine::OpenSqliteStore(""));
}

// ---- Files the game may not write ---------------------------------------------------------------

struct PermissionCase {
  // One combination of folder and file permissions with the part of the message it must lead to.
  const char* name;
  fs::perms folder;
  std::optional<fs::perms> file;  // none: there is no store file yet
  const char* expected;
  friend void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }
};

// Mode 0755. Taking away the owner's write bit gives 0555 for the read-only folder, where files
// can be reached but not created.
constexpr auto kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                       fs::perms::others_exec;
constexpr auto kReadOnlyFolder = kOpen & ~fs::perms::owner_write;
// Modes 0604 and 0404. The owner's bits are the ones that count, since the process opening the
// file owns it.
constexpr auto kReadWriteFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
constexpr auto kReadOnlyFile = fs::perms::owner_read | fs::perms::others_read;

const PermissionCase kPermissionCases[] = {
    {"ReadOnlyFolderWithoutAFile", kReadOnlyFolder, std::nullopt,
     "the save cannot be created: the game may not write in the folder"},
    {"ReadOnlyFolderWithAFile", kReadOnlyFolder, kReadWriteFile, "the game may not write in its folder"},
    {"ReadOnlyFile", kOpen, kReadOnlyFile, "the game may read the file but not write it"},
    {"UnreadableFile", kOpen, fs::perms::none, "the game may not read the file"},
};

class SqliteStorePermissions : public testing::TestWithParam<PermissionCase> {};

// Root may write anything, so the open runs as nobody in a child when the tests run as root.
TEST_P(SqliteStorePermissions, AreToldAsPermissionsAndNoAdviceThrowsTheSaveAway) {
  TempFolder top;
  // The store gets a subfolder so that its permissions can be taken away without touching the
  // temporary folder around it.
  const fs::path folder = top.path() / "data";
  const std::string path = (folder / "prefs.db").string();
  fs::create_directories(folder);
  if (GetParam().file) {
    // The file has to be created while the folder is still writable. The store is a temporary here
    // and is closed again before the permissions change.
    ASSERT_TRUE(OpenOrFail(path));
    fs::permissions(path, *GetParam().file);
  }
  // The child may run as another user, who must be able to pass through the outer folder to reach
  // the store.
  fs::permissions(top.path(), kOpen);
  fs::permissions(folder, GetParam().folder);
  if (geteuid() == 0) {  // the player owns their data folder and save
    for (const auto& owned : {folder.string(), path})
      (void)chown(owned.c_str(), testing_support::kNobody, testing_support::kNobody);
  }
  // Read before the child runs, as the reference for the comparison at the end.
  const std::string original = GetParam().file ? ReadBytes(path) : "";

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  auto child = testing_support::RunInChild(
      [&] {
        close(fds[0]);
        // The child has its own memory, so the message comes back through the pipe and the exit
        // status only tells whether it was written in full.
        auto opened = engine::OpenSqliteStore(path);
        const std::string message = opened ? "opened" : opened.error();
        return write(fds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 1;
      },
      {}, true);
  close(fds[1]);
  std::string message(4096, '\0');
  // A failed read returns -1, which max turns into 0, so resize never receives a huge unsigned
  // number.
  message.resize(static_cast<size_t>(std::max<ssize_t>(0, read(fds[0], message.data(), message.size()))));
  close(fds[0]);
  // Write permission returns before the first assertion that can leave the test, so the temporary
  // folder can be emptied in any outcome.
  fs::permissions(folder, kOpen);
  ASSERT_EQ(child.exitStatus, 0);

  EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
  EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;
  // Moving the file away is advice for files that cannot be used. Here the save is intact, and
  // following it would cost the player their progress.
  EXPECT_EQ(message.find("move it away"), std::string::npos) << message;
  if (GetParam().file) {
    // The parent needs read permission again to compare the bytes, as one case took all
    // permissions from the file.
    fs::permissions(path, kReadWriteFile);
    EXPECT_TRUE(ReadBytes(path) == original) << "the file was changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SqliteStorePermissions, testing::ValuesIn(kPermissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program may put values of kinds the game never writes; they read as defaults, and
// as text byte for byte for keeping them aside.
TEST(SqliteStore, ValuesOfOtherKindsReadAsOtherAndTheirBytesAsText) {
  using engine::store_detail::Connection;
  TempFolder folder;
  const std::string path = folder.File("prefs.db");
  // Opening once creates the prefs table that the plain connection below inserts into.
  ASSERT_TRUE(OpenOrFail(path));
  {
    auto connection = Connection::Open(path, Connection::Mode::ReadWrite);
    ASSERT_TRUE(connection) << connection.error();
    // 1099511627776 is 2 to the power of 40, an SQLite integer too large for the int that GetInt
    // returns. It must read as the default and not as its low bits.
    ASSERT_TRUE(
        connection->Execute("INSERT INTO prefs VALUES ('blob', x'7B00FF'), ('real', 1.5), ('huge', 1099511627776)"));
  }
  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  for (const char* key : {"blob", "real", "huge"}) {
    EXPECT_TRUE(store->HasKey(key)) << key;
    EXPECT_EQ(store->KindOf(key), engine::StoreValueKind::Other) << key;
    EXPECT_EQ(store->GetInt(key, -1), -1) << key;
    EXPECT_EQ(store->GetString(key, "none"), "none") << key;
  }
  // The length is given because the blob 7B 00 FF has a zero byte in the middle, which would end a
  // plain C string after the brace.
  EXPECT_EQ(store->GetAsText("blob"), std::string("{\0\xff", 3));
  EXPECT_EQ(store->GetAsText("real"), "1.5");
  EXPECT_EQ(store->GetAsText("huge"), "1099511627776");
}

TEST(SqliteStore, AnEmptyFileBecomesAStore) {
  // What a process killed while creating its store leaves behind.
  TempFolder folder;
  // A file of zero length must be laid out as a new store, unlike the one-byte files above, which
  // are refused.
  WriteBytes(folder.File("prefs.db"), "");
  auto store = OpenOrFail(folder.File("prefs.db"));
  ASSERT_TRUE(store);
  store->SetInt("level", 2);
  EXPECT_EQ(store->GetInt("level"), 2);
}

}  // namespace
