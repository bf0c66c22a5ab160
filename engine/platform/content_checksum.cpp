/*
 * Reduces a folder tree to one 64-bit value per top-level entry and one for the whole, and
 * compares two such lists. Files are first gathered in a sorted map; each then feeds its relative
 * path, bytes and size into the hash of its top-level entry, and the finished entries feed the
 * whole. The hash depends on the order of its input, so the sorted maps are what makes equal
 * content give equal values.
 */
#include "engine/platform/content_checksum.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a: a change detector, not a defence against anyone forging content.
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;
constexpr size_t kReadChunk = 1 << 16;

class Hash {
 public:
  void Add(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
      // would flip the upper bits of the state as well.
      value_ ^= static_cast<unsigned char>(data[i]);
      value_ *= kFnvPrime;
    }
  }
  // The terminator keeps neighbouring texts apart: "ab", "c" and "a", "bc" feed different bytes.
  void Add(const std::string& text) { Add(text.data(), text.size() + 1); }  // with its terminator
  void Add(uint64_t number) {
    for (int i = 0; i < 8; ++i) {
      // Lowest byte first whatever the machine's byte order: 258 feeds 2, 1 and then six zeros.
      const char byte = static_cast<char>(number >> (8 * i));
      Add(&byte, 1);
    }
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = kFnvOffset;
};

Status AddFile(const fs::path& file, Hash& hash) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Status::Fail(file.string() + ": cannot be read for the content checksum");
  std::vector<char> chunk(kReadChunk);
  uint64_t size = 0;
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually falls short and sets the fail bit, yet its bytes count: a file of
    // 70000 bytes comes as 65536 and then 4464.
    const auto got = static_cast<size_t>(in.gcount());
    hash.Add(chunk.data(), got);
    size += got;
  }
  // Only bad() tells a real read error here, since eof and fail are set at every normal end.
  if (in.bad()) return Status::Fail(file.string() + ": cannot be read for the content checksum");
  hash.Add(size);
  return Status::Ok();
}

}  // namespace

Result<ContentChecksum> ChecksumContent(const std::string& assetsFolder) {
  using R = Result<ContentChecksum>;
  const fs::path root(assetsFolder);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return R::Fail(assetsFolder + ": the assets folder does not exist");
  // Every file by its relative path, in path order, so the order of the folder listing does not count.
  std::map<std::string, fs::path> files;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.emplace(fs::relative(it->path(), root, ec).generic_string(), it->path());
  }
  // A failed listing ends the loop with ec set, so a partial list is not hashed.
  if (ec) return R::Fail(assetsFolder + ": cannot list the assets folder: " + ec.message());

  std::map<std::string, Hash> entries;
  for (const auto& [relative, path] : files) {
    // "levels/a/b.txt" belongs to "levels". A file directly in the root has no slash, so find
    // returns npos and the whole name is its entry. Empty folders leave no trace, as only regular
    // files are gathered.
    const std::string top = relative.substr(0, relative.find('/'));
    Hash& entry = entries[top];
    entry.Add(relative);
    if (auto s = AddFile(path, entry); !s) return R::Fail(s.error());
  }
  ContentChecksum out;
  Hash whole;
  for (const auto& [name, hash] : entries) {
    out.entries.push_back({name, hash.value()});
    whole.Add(name);
    whole.Add(hash.value());
  }
  out.whole = whole.value();
  return out;
}

std::vector<std::string> DifferingEntries(const std::vector<ContentEntry>& recorded,
                                          const std::vector<ContentEntry>& here) {
  // An absent side stays nullopt, which is unequal to any checksum, even 0. With a:1, b:2 recorded
  // and b:2, c:3 here, the result is a, c.
  std::map<std::string, std::pair<std::optional<uint64_t>, std::optional<uint64_t>>> both;
  for (const ContentEntry& p : recorded) both[p.name].first = p.checksum;
  for (const ContentEntry& p : here) both[p.name].second = p.checksum;
  std::vector<std::string> out;
  for (const auto& [name, sums] : both) {
    if (sums.first != sums.second) out.push_back(name);
  }
  return out;
}

}  // namespace engine
