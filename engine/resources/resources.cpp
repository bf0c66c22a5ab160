/*
 * Maps resource paths to files under one root and reads them, keeping parsed JSON in a
 * process-wide cache. A load validates the path, builds the file path, and only then touches the
 * disk; LoadJson looks in the cache before reading and adds to it after a successful parse. Faults
 * travel back as failed results, each with the path or file in its message.
 */
#include "engine/resources/resources.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "engine/base/static_registry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultRoot = "assets";

struct ResourceState {
  std::mutex mutex;  // guards the cache; loaders may run off the main thread
  std::string root = kDefaultRoot;
  std::unordered_map<std::string, Json> jsonByFile;
};

// Built on first use, so code that runs during static initialisation can reach it whatever the
// order of the source files.
ResourceState& State() {
  static ResourceState state;
  return state;
}

// Runs at static initialisation and hands over a call that empties the cache. The functions that
// mention kRegistered do so only to refer to it.
const bool kRegistered = StaticRegistry::Register("engine::Resources", [] { Resources::ClearCache(); });

// Compares whole segments between slashes, so "a/../b" and ".." match while "a..b" and "..." do
// not.
bool HasDotDotSegment(const std::string& path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

Result<std::string> ReadFile(const std::string& file) {
  std::error_code error;
  auto status = fs::status(file, error);
  if (!fs::exists(status)) return Result<std::string>::Fail(file + ": file not found");
  if (fs::is_directory(status)) return Result<std::string>::Fail(file + ": is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Result<std::string>::Fail(file + ": cannot be read: " + std::strerror(errno));
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The stream opened, but a read may still fail midway; without this check a truncated file would
  // pass as complete.
  if (in.bad()) return Result<std::string>::Fail(file + ": cannot be read: " + std::strerror(errno));
  return bytes;
}

}  // namespace

void Resources::SetRoot(const std::string& folder) {
  (void)kRegistered;
  std::lock_guard lock(State().mutex);
  State().root = folder;  // the cache is keyed by full file path, so it stays valid
}

const std::string& Resources::Root() { return State().root; }

std::string Resources::FilePath(const std::string& path, const std::string& extension) {
  fs::path file = fs::path(Root()) / path;
  // Anything after a dot in the last segment counts as an extension: "Levels/Level_01" gains
  // ".json", but "Level.v2" stays as it is.
  if (!fs::path(path).has_extension()) file += extension;
  return file.string();
}

Status Resources::ValidatePath(const std::string& path) {
  const std::string quoted = "resource path \"" + path + "\"";
  // Must come before the checks below, since front() needs a non-empty string.
  if (path.empty()) return Status::Fail("empty resource path");
  // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20 and
  // refused.
  for (unsigned char c : path) {
    if (c < 0x20 || c == 0x7F) return Status::Fail(quoted + " contains a control character");
  }
  if (path.find('\\') != std::string::npos) {
    return Status::Fail(quoted + " contains '\\'; resource paths separate folders with '/'");
  }
  if (path.front() == '/' || fs::path(path).has_root_name()) {
    return Status::Fail(quoted + " is absolute; resource paths are relative to the assets folder " + Root());
  }
  if (HasDotDotSegment(path)) {
    return Status::Fail(quoted + " contains '..'; resource paths must stay inside the assets folder " + Root());
  }
  return Status::Ok();
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
  if (!ValidatePath(path)) return false;
  std::error_code error;
  return fs::is_regular_file(FilePath(path, extension), error);
}

Result<Json> Resources::LoadJson(const std::string& path) {
  (void)kRegistered;
  if (auto valid = ValidatePath(path); !valid) return Result<Json>::Fail(valid.error());
  const std::string file = FilePath(path, ".json");
  {
    // Held only for the lookup. Reading and parsing run unlocked, so a slow file does not block
    // other loaders.
    std::lock_guard lock(State().mutex);
    auto cached = State().jsonByFile.find(file);
    if (cached != State().jsonByFile.end()) return cached->second;
  }
  auto text = ReadFile(file);
  if (!text) return Result<Json>::Fail(text.error());
  auto parsed = ParseJson(text.value());
  if (!parsed) return Result<Json>::Fail(file + ": " + parsed.error());
  std::lock_guard lock(State().mutex);
  // Two threads may both miss and parse the same file; emplace then keeps the first entry.
  // Failures return earlier and are not cached, so a later call tries the file again.
  State().jsonByFile.emplace(file, parsed.value());
  return parsed;
}

Result<std::string> Resources::LoadText(const std::string& pathWithExtension) {
  if (auto valid = ValidatePath(pathWithExtension); !valid) return Result<std::string>::Fail(valid.error());
  return ReadFile(FilePath(pathWithExtension, ""));
}

void Resources::ClearCache() {
  std::lock_guard lock(State().mutex);
  State().jsonByFile.clear();
}

}  // namespace engine
