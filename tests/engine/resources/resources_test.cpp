/*
 * Checks how resource paths become files under the assets root, and which message each refused
 * path or unreadable file gives. The fixture builds a temporary root with one file just outside it
 * and points the static Resources at that root; the tests then write files and load them as text,
 * JSON or records. Since the root and the JSON cache are shared by the whole process, the fixture
 * clears the cache before each test and resets the static state after it.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/static_registry.h"
#include "tests/support/test_world.h"

namespace records {
struct Tool {
  std::string id;
  int uses = 0;
};
// Lists the fields by name, which lets Resources::Load fill a Tool from JSON and name the field at
// fault.
BARBER_JSON_RECORD(Tool, id, uses)
}  // namespace records

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// <temp>/assets is the root; <temp>/outside.json sits just outside it.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "barber-resources-XXXXXX").string();
    // mkdtemp replaces the six X's in place with a unique ending, so it needs the writable buffer
    // and top_ is taken from it afterwards.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    top_ = pattern;
    root_ = (top_ / "assets").string();
    fs::create_directories(root_);
    // The root has to exist by now, because the path goes through it and back up with "..".
    Write("../outside.json", R"({"secret":true})");
    Resources::SetRoot(root_);
    Resources::ClearCache();
  }
  void TearDown() override {
    engine::StaticRegistry::ResetAll();
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing out of the teardown.
    fs::remove_all(top_, ignored);
  }
  // Writes a file under the root, making its folders.
  void Write(const std::string& relative, const std::string& bytes) {
    fs::path file = fs::path(root_) / relative;
    fs::create_directories(file.parent_path());
    // Truncates, so writing the same name again replaces the content; the cache tests rely on
    // that.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string Full(const std::string& relative) const { return (fs::path(root_) / relative).string(); }

  fs::path top_;
  std::string root_;
};

TEST_F(ResourcesTest, LoadsJsonByResourcePathWithOrWithoutTheExtension) {
  Write("Levels/Level_01.json", R"({"hair":3,"name":"Ann"})");
  EXPECT_EQ(Resources::FilePath("Levels/Level_01", ".json"), Full("Levels/Level_01.json"));
  EXPECT_TRUE(Resources::Exists("Levels/Level_01", ".json"));
  EXPECT_FALSE(Resources::Exists("Levels/Level_02", ".json"));
  // With the extension, without it, and with a leading "./": all three have to lead to the same
  // file.
  for (const char* path : {"Levels/Level_01", "Levels/Level_01.json", "./Levels/Level_01"}) {
    auto json = Resources::LoadJson(path);
    ASSERT_TRUE(json) << json.error();
    EXPECT_EQ(json->dump(), R"({"hair":3,"name":"Ann"})") << path;
  }
}

struct FailureCase {
  const char* name;
  std::string path;
  std::string expected;  // the start of the message; "<root>" stands for the root folder
  // GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class ResourcesFailure : public ResourcesTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ResourcesFailure, FailsWithAMessageNamingTheFileOrPath) {
  Write("Broken.json", "{\n  \"hair\": 3,\n  oops\n}");
  // Deep enough to exhaust the stack of a parser that recurses without a limit. The expected
  // refusal is at column 65, the 65th bracket, so 64 levels are still accepted.
  Write("Deep.json", std::string(100000, '[') + std::string(100000, ']'));
  fs::create_directories(Full("Folder.json"));
  std::string expected = GetParam().expected;
  // Puts the real folder in place of each "<root>", since the temporary name is not known when the
  // cases are built.
  for (auto at = expected.find("<root>"); at != std::string::npos; at = expected.find("<root>")) {
    expected.replace(at, 6, root_);
  }
  auto json = Resources::LoadJson(GetParam().path);
  ASSERT_FALSE(json);
  // Compares the start alone, so a case may leave out the rest of a long message.
  EXPECT_EQ(json.error().substr(0, expected.size()), expected);
  // The typed load has to refuse whatever the plain JSON load refuses.
  EXPECT_FALSE(Resources::Load<records::Tool>(GetParam().path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcesFailure,
    testing::Values(
        FailureCase{"Missing", "Levels/Nope", "<root>/Levels/Nope.json: file not found"},
        FailureCase{"Folder", "Folder", "<root>/Folder.json: is a folder, not a file"},
        FailureCase{"Malformed", "Broken",
                    "<root>/Broken.json: not valid JSON at line 3, column 3: syntax error while parsing object key"},
        FailureCase{"NestedTooDeep", "Deep", "<root>/Deep.json: refused at line 1, column 65: arrays and objects nest"},
        FailureCase{"Empty", "", "empty resource path"},
        FailureCase{
            "Absolute", "/etc/passwd",
            "resource path \"/etc/passwd\" is absolute; resource paths are relative to the assets folder <root>"},
        FailureCase{
            "ParentFolder", "../outside",
            "resource path \"../outside\" contains '..'; resource paths must stay inside the assets folder <root>"},
        FailureCase{"ParentFolderInside", "Levels/../../outside",
                    "resource path \"Levels/../../outside\" contains '..'; resource paths must stay inside"},
        FailureCase{"OnlyParent", "..", "resource path \"..\" contains '..'"},
        FailureCase{"Backslash", "..\\outside",
                    "resource path \"..\\outside\" contains '\\'; resource paths separate folders with '/'"},
        FailureCase{"NulByte", std::string("a\0../../outside", 15), "resource path"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreNeitherReadNorReportedToExist) {
  // Shows that the file is there, so the refusals below come from the path and not from a missing
  // file.
  ASSERT_TRUE(fs::exists(top_ / "outside.json"));
  EXPECT_FALSE(Resources::Exists("../outside", ".json"));
  EXPECT_FALSE(Resources::LoadText("../outside.json"));
  EXPECT_FALSE(Resources::LoadText((top_ / "outside.json").string()));
}

TEST_F(ResourcesTest, JsonIsCachedUntilTheCacheIsCleared) {
  Write("Config.json", R"({"v":1})");
  ASSERT_EQ(Resources::LoadJson("Config").value()["v"], 1);
  Write("Config.json", R"({"v":2})");
  // Still 1 although the file now holds 2: the answer comes from the cache, not from the disk.
  EXPECT_EQ(Resources::LoadJson("Config").value()["v"], 1);
  EXPECT_EQ(Resources::LoadJson("Config.json").value()["v"], 1) << "one entry per file, however it is named";
  Resources::ClearCache();
  EXPECT_EQ(Resources::LoadJson("Config").value()["v"], 2);
  Write("Config.json", R"({"v":3})");
  // The root has to survive this reset, because the load below finds the file without another
  // SetRoot.
  engine::StaticRegistry::ResetAll();
  EXPECT_EQ(Resources::LoadJson("Config").value()["v"], 3) << "a static reset clears the cache";
}

// A missing file must be looked for again on the next call, or one written later would stay
// invisible until the cache is cleared.
TEST_F(ResourcesTest, FailuresAreNotCached) {
  EXPECT_FALSE(Resources::LoadJson("Late"));
  Write("Late.json", "{}");
  EXPECT_TRUE(Resources::LoadJson("Late"));
}

TEST_F(ResourcesTest, LoadReadsARecordAndNamesTheFileAndFieldOfAFault) {
  Write("Tools/Razor.json", R"({"id":"razor","uses":4})");
  Write("Tools/Bad.json", R"({"id":"comb","uses":"many"})");
  auto razor = Resources::Load<records::Tool>("Tools/Razor");
  ASSERT_TRUE(razor) << razor.error();
  EXPECT_EQ(razor->uses, 4);
  auto bad = Resources::Load<records::Tool>("Tools/Bad");
  ASSERT_FALSE(bad);
  // The whole message is compared here: full path, field, expected type and the value found.
  EXPECT_EQ(bad.error(), Full("Tools/Bad.json") + ": field 'uses': expected an integer, got string \"many\"");
}

TEST_F(ResourcesTest, LoadTextReturnsTheExactBytesAndAddsNoExtension) {
  // The length is given because of the NUL: eight letters and spaces, CR, LF, NUL and 0xff make 12
  // bytes. Reading in text mode or as a C string could change or cut them.
  const std::string bytes("line one\r\n\0\xff", 12);
  Write("Notes/readme.txt", bytes);
  auto text = Resources::LoadText("Notes/readme.txt");
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(text.value(), bytes);
  auto missing = Resources::LoadText("Notes/readme");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), Full("Notes/readme") + ": file not found");
}

TEST(ResourcesRoot, TheTestWorldReadsTheRepositoryAssets) {
  // A wrong root is set first, so the check passes only if building the TestWorld sets the root
  // itself.
  Resources::SetRoot("elsewhere");
  testing_support::TestWorld world;
  EXPECT_EQ(Resources::Root(), BARBER_ASSETS_DIR);
}

}  // namespace
