// The default font looked up in a folder of bundled fonts before the system's font folders.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/ui/text.h"

using engine::Text;
namespace fs = std::filesystem;

namespace {

class BundledFont : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "barber-fonts-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder = pattern;
    Text::SetBundledFontFolder("");
    system = Text::FindDefaultFont();
    ASSERT_FALSE(system.empty()) << "install fonts-quicksand or fonts-dejavu-core";
  }
  void TearDown() override {
    Text::SetBundledFontFolder("");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string Bundle(const std::string& source, const std::string& name) {
    fs::copy_file(source, folder / name, fs::copy_options::overwrite_existing);
    return (folder / name).string();
  }
  fs::path folder;
  std::string system;  // the default font without a bundle
};

TEST_F(BundledFont, ABundledCopyOfTheDefaultFontIsPreferredToTheSystemOne) {
  const std::string bundled = Bundle(system, fs::path(system).filename().string());
  Text::SetBundledFontFolder(folder.string());
  EXPECT_EQ(Text::FindDefaultFont(), bundled);
}

TEST_F(BundledFont, WithoutAUsableBundleTheSystemFontIsUsed) {
  struct Case {
    const char* what;
    std::string folder;
  };
  Bundle(system, "SomeOtherFont.ttf");  // not one of the default font names
  const Case cases[] = {
      {"a folder without any default font", folder.string()},
      {"a folder that does not exist", (folder / "missing").string()},
  };
  for (const Case& c : cases) {
    Text::SetBundledFontFolder(c.folder);
    EXPECT_EQ(Text::FindDefaultFont(), system) << c.what;
  }
}

TEST_F(BundledFont, TheBundleOnlyReordersWithinTheDefaultFontsPreference) {
  // A bundled copy of the last choice does not win over a better font the system has.
  const std::string last = fs::path(std::end(Text::kDefaultFonts)[-1]).filename().string();
  if (fs::path(system).filename() == last) GTEST_SKIP() << "the system has only the last default font";
  Bundle(system, last);
  Text::SetBundledFontFolder(folder.string());
  EXPECT_EQ(Text::FindDefaultFont(), system);
}

}  // namespace
