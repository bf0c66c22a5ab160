// Checksums of the assets folder: any changed byte, renamed or added file changes the whole and
// names the entry at the top it is under; the order files were made in does not count.
#include "engine/platform/content_checksum.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty place under the temp folder, with helpers to fill a small assets folder
// and sum it. The process id in the name keeps test programs running at once apart, and clearing
// the folder before as well as after removes what an interrupted run left.
class ContentChecksumTest : public ::testing::Test {
 protected:
  ContentChecksumTest() {
    root = fs::temp_directory_path() / ("barber-content-" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  ~ContentChecksumTest() override { fs::remove_all(root); }
  // Missing parent folders are made first, as opening a stream does not create them. An existing
  // file is replaced, which is how the changes below edit one, and the stream closes at the end of
  // the statement, so the bytes are written before anything is summed.
  void Write(const fs::path& folder, const std::string& file, const std::string& bytes) {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << bytes;
  }
  void MakeContent(const fs::path& folder) {
    Write(folder, "Levels/Level_01.json", "{\"stages\": 1}");
    Write(folder, "Levels/Level_02.json", "{\"stages\": 2}");
    // The length is given because the bytes contain a zero: without it the string would stop after
    // four bytes and the last one, which a later change alters, would be lost.
    Write(folder, "Hair/Bob/main.png", std::string("\x89PNG\0\1", 6));
    Write(folder, "GameData.json", "{}");
  }
  // A failed sum is recorded as a test failure and an empty checksum returned, since gtest's
  // ASSERT macros cannot be used in a function that returns a value.
  ContentChecksum Sum(const fs::path& folder) {
    auto sum = ChecksumContent(folder.string());
    EXPECT_TRUE(sum) << sum.error();
    return sum ? sum.value() : ContentChecksum{};
  }
  fs::path root;
};

TEST_F(ContentChecksumTest, EveryChangeChangesTheWholeAndNamesItsPart) {
  MakeContent(root / "a");
  const ContentChecksum original = Sum(root / "a");
  // Four files give three entries, because both levels count under their top folder; the entries
  // come sorted by name.
  ASSERT_EQ(original.entries.size(), 3u);
  EXPECT_EQ(original.entries[0].name, "GameData.json");
  EXPECT_EQ(original.entries[1].name, "Hair");
  EXPECT_EQ(original.entries[2].name, "Levels");

  struct Change {
    const char* what;
    std::function<void(const fs::path&)> make;
    // The names DifferingEntries must return, no more and no fewer.
    std::vector<std::string> entries;
  };
  const Change changes[] = {
      {"a byte", [&](const fs::path& f) { Write(f, "Levels/Level_02.json", "{\"stages\": 3}"); }, {"Levels"}},
      {"a byte of a picture",
       [&](const fs::path& f) { Write(f, "Hair/Bob/main.png", std::string("\x89PNG\0\2", 6)); },
       {"Hair"}},
      {"a rename",
       [](const fs::path& f) { fs::rename(f / "Levels/Level_02.json", f / "Levels/Level_03.json"); },
       {"Levels"}},
      {"a file moved between folders",
       [](const fs::path& f) {
         // fs::rename does not make the target's folder. Both paths are under Hair, so that is the
         // one entry to differ.
         fs::create_directories(f / "Hair/Curly");
         fs::rename(f / "Hair/Bob/main.png", f / "Hair/Curly/main.png");
       },
       {"Hair"}},
      {"a new file", [&](const fs::path& f) { Write(f, "Levels/extra.txt", ""); }, {"Levels"}},
      {"a new folder", [&](const fs::path& f) { Write(f, "Tools/Comb.png", "c"); }, {"Tools"}},
      {"a missing file", [](const fs::path& f) { fs::remove(f / "GameData.json"); }, {"GameData.json"}},
      {"bytes moved between files",
       [&](const fs::path& f) {
         // Joined together, the two files hold the same bytes as before; just the border between
         // them has moved. A sum over the contents alone would not notice.
         Write(f, "Levels/Level_01.json", "{\"stages\": 1}{\"st");
         Write(f, "Levels/Level_02.json", "ages\": 2}");
       },
       {"Levels"}},
  };
  int n = 0;
  for (const Change& c : changes) {
    // Each change gets a newly made copy, so what differs from the original comes from that change
    // alone.
    const fs::path folder = root / ("changed" + std::to_string(n++));
    MakeContent(folder);
    c.make(folder);
    const ContentChecksum changed = Sum(folder);
    EXPECT_NE(changed.whole, original.whole) << c.what;
    EXPECT_EQ(DifferingEntries(original.entries, changed.entries), c.entries) << c.what;
  }
}

TEST_F(ContentChecksumTest, TheSameContentMadeInAnotherOrderAndPlaceSumsTheSame) {
  MakeContent(root / "a");
  // The files are written in exactly the reverse of MakeContent's order.
  Write(root / "b", "GameData.json", "{}");
  Write(root / "b", "Hair/Bob/main.png", std::string("\x89PNG\0\1", 6));
  Write(root / "b", "Levels/Level_02.json", "{\"stages\": 2}");
  Write(root / "b", "Levels/Level_01.json", "{\"stages\": 1}");
  EXPECT_EQ(Sum(root / "a").whole, Sum(root / "b").whole);
  EXPECT_TRUE(DifferingEntries(Sum(root / "a").entries, Sum(root / "b").entries).empty());
}

TEST_F(ContentChecksumTest, AMissingFolderIsNamed) {
  auto sum = ChecksumContent((root / "nowhere").string());
  ASSERT_FALSE(sum);
  EXPECT_NE(sum.error().find((root / "nowhere").string() + ": the assets folder does not exist"), std::string::npos);
}

}  // namespace
