// The level list, whose entries name level assets: loaded whole or refused with a message, and
// the level rules stay defined at every level number.
#include <climits>
#include <cstdint>

#include "game/config/levels.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("LevelLists/Main.json", fuzz::Text(data, size));
  auto loaded = Levels::Load("LevelLists/Main");
  if (!loaded) return 0;
  for (int level : {0, 1, 19, 20, INT_MAX - 1, INT_MAX, -1, INT_MIN}) {
    loaded->GetLevelSettings(level);
    const int count = loaded->GetFinishedBonusLevelsCount(level);
    fuzz::Require(count >= 0, "a count of bonus levels is never negative");
  }
  return 0;
}
