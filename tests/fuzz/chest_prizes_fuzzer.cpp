// The chest room's prize lists, their draws and the top prize's progression.
#include <cstdint>

#include "engine/core/time.h"
#include "game/rewards/chest_prizes_settings.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Rewards/ChestPrizes.json", fuzz::Text(data, size));
  auto loaded = ChestPrizesSettings::Load("Rewards/ChestPrizes");
  if (!loaded) return 0;
  engine::Random::InitState(static_cast<uint32_t>(size));
  loaded->GetRandomRegularPrize();
  loaded->GetCurTopPrize();
  loaded->UpTopPrize();
  loaded->GetCurTopPrize();
  return 0;
}
