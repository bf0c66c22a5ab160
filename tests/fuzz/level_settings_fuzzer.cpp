// One level asset: read strictly, and what reads writes back as the same level.
#include <cstdint>

#include "engine/json/json.h"
#include "game/config/level_settings.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Levels/Level_01.json", fuzz::Text(data, size));
  auto loaded = LevelSettings::Load("Levels/Level_01");
  if (!loaded) return 0;
  auto again = engine::FromJson<LevelSettings>(engine::ToJson(loaded.value()));
  fuzz::Require(again.ok(), "a level's own text reads back: " + again.error());
  fuzz::Require(again.value() == loaded.value(), "a level read back from its own text is the same level");
  return 0;
}
