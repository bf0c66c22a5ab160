// GameData.json, which names every other asset: the load resolves them all or fails with a
// message naming a file; it never crashes.
#include <cstdint>

#include "engine/resources/resources.h"
#include "game/config/game_data.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("GameData.json", fuzz::Text(data, size));
  auto loaded = GameData::Load();
  if (!loaded) {
    fuzz::Require(loaded.error().find(".json") != std::string::npos, "a failed load names the file");
    return 0;
  }
  // The rules that read the loaded asset at any level number and accessory count.
  GameData::Use(std::move(loaded.value()));
  const auto& settings = GameData::GetSettings();
  for (int level : {0, 1, 9, 2147483646, 2147483647, -1}) {
    settings.levels().GetLevelSettings(level);
    settings.levels().GetFinishedBonusLevelsCount(level);
  }
  GameData::GetAccessories().GetCurAccessory();
  return 0;
}
