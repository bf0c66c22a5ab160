/*
 * Puts each fuzz input in place of one file in a private copy of the shipped assets.
 */
#include "tests/fuzz/asset_fuzzing.h"

#include <filesystem>

#include "engine/resources/resources.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

void PlaceAsset(const std::string& file, const std::string& text) {
  namespace fs = std::filesystem;
  // Copied once per process; later calls rewrite only the named file.
  static const fs::path root = [] {
    fs::path copy = ScratchFolder() / "assets";
    fs::copy(BARBER_ASSETS_DIR, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return copy;
  }();
  ResetEngine();
  engine::Resources::SetRoot(root.string());
  WriteFile(root / file, text);
}

}  // namespace fuzz
