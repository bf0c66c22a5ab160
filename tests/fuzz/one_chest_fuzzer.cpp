// The single chest's items and the progression through them.
#include <cstdint>

#include "game/rewards/one_chest_settings.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Rewards/OneChest.json", fuzz::Text(data, size));
  auto loaded = OneChestSettings::Load("Rewards/OneChest");
  if (!loaded) return 0;
  // Read before and after UpperPrize, so the lookup runs at both steps of the progression. The
  // prizes themselves are not checked.
  loaded->GetPrize();
  loaded->UpperPrize();
  loaded->GetPrize();
  return 0;
}
