// A prize asset of any kind, shown and won.
#include <cstdint>

#include "game/rewards/prize.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Prizes/Accessory_Cap.json", fuzz::Text(data, size));
  auto loaded = IPrize::Load("Prizes/Accessory_Cap");
  if (!loaded) return 0;
  IPrize& prize = *loaded.value();
  // Both arguments are null, so whatever kind of prize the text describes has to get through the
  // calls below without them.
  prize.SetUp(nullptr, nullptr);
  prize.GetName();
  prize.PickUp(glm::vec3(0.0f));
  return 0;
}
