#pragma once
// What the fuzz targets share: a quiet engine reset between inputs, a scratch folder, and a check
// that stops the run (so libFuzzer, or the corpus driver under CI, reports the input) when a rule
// of the program is broken.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// The bytes of one input.
inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Resets every static (as between tests) and keeps the log silent: thousands of inputs a second
// would otherwise each print their fault.
void ResetEngine();

// A folder of this process under /dev/shm (or the system's temporary folder), made on first use,
// removed at exit.
const std::filesystem::path& ScratchFolder();

// Writes bytes to a file, making its folders.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

// Aborts with the message when `holds` is false.
void Require(bool holds, const std::string& rule);

}  // namespace fuzz
