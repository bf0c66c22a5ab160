// GlobalConfig.json: read strictly, and what reads writes back as itself.
#include <cstdint>

#include "engine/json/json.h"
#include "game/config/global_config.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("GlobalConfig.json", fuzz::Text(data, size));
  auto loaded = GlobalConfig::Load();
  if (!loaded) return 0;
  auto again = engine::FromJson<GlobalConfig>(engine::ToJson(loaded.value()));
  // The success check comes first, so again is dereferenced only when it holds a value. A failed
  // second read breaks the rule just as a changed pathLevel does.
  fuzz::Require(again && again->pathLevel == loaded->pathLevel, "a config read back from its own text is the same");
  return 0;
}
