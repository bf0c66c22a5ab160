// A bonus-level settings asset of any kind, and the draws of its heads.
#include <cstdint>

#include "engine/core/time.h"
#include "game/config/bonus_level_settings.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Bonus/HairExtensionBonus.json", fuzz::Text(data, size));
  auto loaded = BonusLevelSettings::Load("Bonus/HairExtensionBonus");
  if (!loaded) return 0;
  engine::Random::InitState(static_cast<uint32_t>(size));
  constexpr int kDraws = 3;
  for (int i = 0; i < kDraws; ++i) loaded.value()->GetRandomCharacter();
  return 0;
}
