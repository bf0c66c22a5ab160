// The layering rules, checked on the sources: engine/ never includes game headers, and only
// engine/ and app/ include SDL, Box2D or SQLite headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(BARBER_ASSETS_DIR).parent_path();

std::vector<std::string> IncludesMatching(const fs::path& folder, const std::regex& pattern) {
  std::vector<std::string> hits;
  if (!fs::exists(folder)) return hits;
  for (auto& entry : fs::recursive_directory_iterator(folder)) {
    auto ext = entry.path().extension();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      if (std::regex_search(line, pattern)) {
        hits.push_back(fs::relative(entry.path(), kRoot).string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  return hits;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += l + "\n";
  return out;
}

const std::regex kPlatformInclude(R"(^\s*#\s*include\s*[<"](SDL|SDL2/|box2d/|sqlite3))");

TEST(Layering, EngineIncludesNoGameHeaders) {
  auto hits = IncludesMatching(kRoot / "engine", std::regex(R"(^\s*#\s*include\s*"game/)"));
  EXPECT_TRUE(hits.empty()) << Join(hits);
}

TEST(Layering, OnlyEngineAndAppIncludePlatformLibraries) {
  for (const char* folder : {"game", "tests", "tools", "bench"}) {
    auto hits = IncludesMatching(kRoot / folder, kPlatformInclude);
    EXPECT_TRUE(hits.empty()) << folder << ":\n" << Join(hits);
  }
}

TEST(Layering, PublicEngineHeadersDoNotExposePlatformTypes) {
  std::vector<std::string> hits;
  for (auto& entry : fs::recursive_directory_iterator(kRoot / "engine")) {
    if (entry.path().extension() != ".h") continue;
    // Private headers of a module (its detail/ folder) may name the library they wrap.
    if (entry.path().parent_path().filename() == "detail") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (std::regex_search(line, kPlatformInclude)) hits.push_back(entry.path().string() + ": " + line);
    }
  }
  EXPECT_TRUE(hits.empty()) << Join(hits);
}

}  // namespace
