#include "game/rewards/progression_index.h"

#include "engine/store/store.h"
#include "game/config/player_statistics.h"

namespace progression_index {

int Current(const std::string& key, int count) {
  if (count <= 0) return 0;
  const int stored = engine::Prefs::GetInt(key, 0);
  return ((stored % count) + count) % count;
}

int Advance(const std::string& key, int count) {
  const int next = count <= 0 ? 0 : (Current(key, count) + 1) % count;
  // Inside a step of several changes (a chest touched: the top prize moves on, a key is spent) the
  // index is committed with them; alone it commits at once.
  PlayerStatistics::OneStep step;
  step.SetInt(key, next);
  return next;
}

}  // namespace progression_index
