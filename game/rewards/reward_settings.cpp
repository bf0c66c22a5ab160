/*
 * Caches three reward settings behind one loader. Each accessor hands LoadOnce its slot and the
 * path from GameData; a filled slot is returned as it is, otherwise the loaded settings are stored
 * there. Use fills the same slots directly, so settings installed beforehand prevent a load.
 */
#include "game/rewards/reward_settings.h"

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "game/config/game_data.h"

namespace reward_settings {
namespace {

struct Cache {
  std::shared_ptr<ChestPrizesSettings> chestPrizes;
  std::shared_ptr<OneChestSettings> oneChest;
  std::shared_ptr<WheelOfFortuneSettings> wheel;
};

Cache& Cached() {
  // A function-local static is built on the first call, so the cache does not depend on the order
  // in which source files initialise their statics.
  static Cache cache;
  return cache;
}

const bool kRegistered = engine::StaticRegistry::Register("game.RewardSettings", [] { Cached() = Cache{}; });

template <class T>
std::shared_ptr<T> LoadOnce(std::shared_ptr<T>& slot, const std::string& path, const char* field) {
  (void)kRegistered;
  if (slot) return slot;
  if (path.empty()) {
    engine::Log::Error(std::string("GameData names no ") + field + " asset (chest." + field + ")");
    return slot = std::make_shared<T>();
  }
  auto loaded = T::Load(path);
  if (!loaded) {
    engine::Log::Error(std::string("GameData: chest.") + field + ": " + loaded.error());
    // Storing the empty object fills the slot, so a failing asset is tried and logged once rather
    // than on every call, until the reset clears it.
    return slot = std::make_shared<T>();
  }
  return slot = std::make_shared<T>(std::move(loaded.value()));
}

}  // namespace

std::shared_ptr<ChestPrizesSettings> ChestPrizes() {
  return LoadOnce(Cached().chestPrizes, GameData::GetChests().ChestPrizes, "ChestPrizes");
}
std::shared_ptr<OneChestSettings> OneChest() {
  return LoadOnce(Cached().oneChest, GameData::GetChests().OneChestSettings, "OneChestSettings");
}
std::shared_ptr<WheelOfFortuneSettings> WheelOfFortune() {
  return LoadOnce(Cached().wheel, GameData::GetChests().WheelOfFortuneSettings, "WheelOfFortuneSettings");
}

// Replaces only the slot's pointer: a screen already holding the previous settings keeps them.
void Use(ChestPrizesSettings settings) {
  Cached().chestPrizes = std::make_shared<ChestPrizesSettings>(std::move(settings));
}
void Use(OneChestSettings settings) { Cached().oneChest = std::make_shared<OneChestSettings>(std::move(settings)); }
void Use(WheelOfFortuneSettings settings) {
  Cached().wheel = std::make_shared<WheelOfFortuneSettings>(std::move(settings));
}

}  // namespace reward_settings
