#pragma once
// Checksums of the content a session ran on: every file of the assets folder, by its path relative
// to the folder and its bytes, so a replay on other content is refused instead of drifting. The
// checksum of each entry at the top of the folder is kept too, so the refusal names what changed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/platform/session_recording.h"

namespace engine {

struct ContentChecksum {
  uint64_t whole = 0;
  std::vector<ContentEntry> entries;  // by name
};

// Fails with a message naming the folder or the file that cannot be read.
Result<ContentChecksum> ChecksumContent(const std::string& assetsFolder);
// The names of the entries that differ, were added or are missing, in name order.
std::vector<std::string> DifferingEntries(const std::vector<ContentEntry>& recorded,
                                          const std::vector<ContentEntry>& here);

}  // namespace engine
