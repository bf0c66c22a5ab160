// The lucky wheel's set-ups and the progression through them.
#include <cstdint>

#include "game/rewards/wheel_of_fortune_settings.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Rewards/WheelOfFortune.json", fuzz::Text(data, size));
  auto loaded = WheelOfFortuneSettings::Load("Rewards/WheelOfFortune");
  if (!loaded) return 0;
  // The set-up is read on both sides of UpWheel, so one input covers the starting wheel and the
  // one after it. Results are not compared.
  loaded->GetCurWheelSetUp();
  loaded->GetTopPrizeIndexes();
  loaded->UpWheel();
  loaded->GetCurWheelSetUp();
  return 0;
}
