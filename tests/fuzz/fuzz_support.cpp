/*
 * Gives the fuzz targets a fresh engine, files on disk and a way to fail. The scratch folder
 * belongs to one process and is shared by its inputs, so a target must overwrite or clear what an
 * earlier input left there.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"

namespace fuzz {
namespace {

// Memory-backed when the system has it: the store syncs at every commit, and inputs come by the
// thousand.
std::filesystem::path TemporaryFolder() {
  // With an error code, a failed check gives false and falls through instead of throwing.
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

struct Scratch {
  std::filesystem::path path;
  Scratch() {
    // The process id keeps parallel runs apart; leftovers under a reused id are cleared first.
    path = TemporaryFolder() / ("barber-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

void ResetEngine() {
  engine::StaticRegistry::ResetAll();
  engine::Log::ResetSinks(false);
}

const std::filesystem::path& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a loader opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Require(bool holds, const std::string& rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken rule: %s\n", rule.c_str());
  std::abort();
}

}  // namespace fuzz
