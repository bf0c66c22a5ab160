// Any bytes as the store file: the store either refuses it and leaves it byte for byte as it was,
// or opens it, takes a write, and opens again with the write in it.
#include <cstdint>
#include <filesystem>

#include "engine/store/store.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  fuzz::ResetEngine();
  const fs::path folder = fuzz::ScratchFolder() / "store";
  fs::remove_all(folder);
  const fs::path file = folder / "store.sqlite";
  const std::string bytes = fuzz::Text(data, size);
  fuzz::WriteFile(file, bytes);

  bool saved = false;
  {
    auto opened = engine::OpenSqliteStore(file.string());
    if (!opened) {
      fuzz::Require(opened.error().rfind(file.string() + ": ", 0) == 0, "a refusal names the file");
      fuzz::Require(fuzz::ReadFile(file) == bytes, "a refused file is left untouched");
      return 0;
    }
    // Anything else may be a save cut short or another program's file.
    const std::string magic("SQLite format 3\0", 16);
    fuzz::Require(bytes.empty() || bytes.compare(0, magic.size(), magic) == 0,
                  "only an empty file or an SQLite database is taken as a store");
    engine::KeyValueStore& store = *opened.value();
    for (const char* key : {"PlayerData", "PlayerData.lastGood", "accessory", ""}) {
      store.GetInt(key, 0);
      store.GetString(key, "");
      store.GetAsText(key);
      store.KindOf(key);
    }
    saved = store.Commit(engine::StoreBatch().SetString("fuzz", "value").SetInt("accessory", 1)).ok();
    fuzz::Require(store.GetString("fuzz") == "value", "reads see a write at once, saved or kept");
  }
  if (!saved) return 0;
  auto again = engine::OpenSqliteStore(file.string());
  fuzz::Require(again.ok(), "a store that took a write opens again: " + again.error());
  fuzz::Require(again.value()->GetString("fuzz") == "value" && again.value()->GetInt("accessory") == 1,
                "a saved write is there at the next open");
  return 0;
}
